#include "shell/sound_list.h"

#include <type_traits>

#include "render/sounds.h"
#include "resources/motions.h"
#include "shell/animated_document.h"
#include "shell/default_layout.h"
#include "shell/file_dialogs.h"
#include "shell/message_boxes.h"
#include "shell/motion_dialogs.h"
#include "shell/tool_dialog.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum SoundListControl;

struct SoundListState {
    ToolDialog dialog;
};

void FillSoundList(ui::Dialog& dialog) {
    std::vector<std::string> rows;
    VisitAnimatedDocument([&](const auto& document, int /*node*/) {
        for (const std::string& name : document.sounds)
            rows.push_back(Format(kSoundRow, CountOf(rows), name));
    });
    dialog.SetRows(SOUNDS, rows);
}

// Only a 3D model plays its sounds in the editor; the other documents keep the names for the game.
template <typename Document>
void LoadSound(const Document& /*document*/, int index, const Path& path) {
    if constexpr (std::is_same_v<Document, PolyModel>)
        std::ignore = LoadModelSoundSlot(Context().layer, index, path);
}

void AddSound(ui::Dialog& dialog) {
    VisitAnimatedDocument([](auto& document, int /*node*/) {
        if (CountOf(document.sounds) >= kMaxSounds) {
            ShowMessage(kSoundListIsFull);
            return;
        }
        const std::optional<Path> path = ShowOpenFileDialog("WAV", kAddSoundTitle);
        const std::optional<std::string> name =
            path ? StorableNameOf(*path, Path(document.name)) : std::nullopt;
        if (!name)
            return;
        document.sounds.push_back(*name);
        // As with a texture, one that can't be loaded keeps its entry, and plays as none.
        LoadSound(document, CountOf(document.sounds) - 1, *path);
    });
    FillSoundList(dialog);
}

}  // namespace

// Below the motion list, clear of the other dialogs of the sub-mode.
void OpenSoundList() {
    const Docked list = UsualMotionDialogPlaces().motionList;
    const Docked below{Corner::TOP_RIGHT, {0, list.size.height + kWindowGap}, {list.size.width, 0}};
    StateOf<SoundListState>().dialog.Open(kSoundListDialog,
                                          {.refresh = FillSoundList, .commands = {{ADD, AddSound}}}, below);
    StateOf<SoundListState>().dialog.RequestRefresh();
}

}  // namespace qz
