#include "script/script_host.h"

#include "render/camera.h"
#include "render/lighting.h"
#include "render/screen_text.h"
#include "shell/input_state.h"
#include "shell/message_boxes.h"
#include "shell/model_files.h"
#include "shell/view_drawing.h"

namespace qz {
namespace {

std::optional<Path> Find(const ScriptFolders& folders, std::string_view name,
                         std::optional<Path> (*findIn)(const Path&, std::string_view)) {
    std::optional<Path> found = findIn(folders.current, name);
    return found ? found : findIn(folders.source, name);
}

// When there is no such file, a path whose loading fails under that name.
Path FileNamed(const ScriptFolders& folders, std::string_view name) {
    return Find(folders, name, FindStoredFile).value_or(name.empty() ? Path() : folders.current / name);
}

// The path is kept in its shortest form, or a loop that goes in and out of a folder would lengthen it for
// ever.
void ChangeFolder(ScriptFolders& folders, std::string_view name) {
    const std::optional<Path> found = Find(folders, name, FindStoredFolder);
    std::error_code error;
    if (Path folder = canonical(found.value_or(folders.current), error); !error)
        folders.current = std::move(folder);
}

void LoadImage(int handle, const Path& path) {
    Succeeded(LoadImageSlot(ImageHandles()[handle], path), path);
}

}  // namespace

ScriptHost MakeScriptHost(ScriptFolders& folders) {
    return {
        .isKeyDown = IsKeyDown,
        .queueText = QueueScreenText,
        .setCameraEye = SetCameraEye,
        .setCameraTarget = SetCameraTarget,
        .setLightPosition = SetLightPosition,
        .changeFolder = [&](std::string_view name) { ChangeFolder(folders, name); },
        .loadImage = [&](int handle, std::string_view name) { LoadImage(handle, FileNamed(folders, name)); },
        .loadModel = [&](int slot,
                         std::string_view name) { LoadPolyModelFile(slot, FileNamed(folders, name)); },
    };
}

}  // namespace qz
