/*
 * Shows the dialogs for opening, saving and choosing a folder, and keeps two folders up to date
 * between them. Opening a file moves both `current` and `remembered`. Saving moves only `current`,
 * so the next open dialog still begins where a file was last opened. The folder dialog starts in
 * `current` and moves neither.
 */
#include "shell/file_dialogs.h"

#include "base/text.h"
#include "render/frame_timer.h"
#include "resources/messages.h"
#include "shell/folders.h"
#include "shell/message_boxes.h"

namespace qz {
namespace {

ui::FileRequest RequestFor(std::string_view extension, std::string_view title, std::string_view defaultName) {
    return {.title = std::string(title),
            .filters = {{Format(kFormatFilter, extension, extension), std::string(extension)}},
            .defaultName = std::string(defaultName),
            .defaultExtension = std::string(extension)};
}

std::optional<Path> ChooseToOpen(ui::FileRequest request) {
    request.folder = Folders().remembered;
    auto chosen = ui::ChooseFileToOpen(request);
    if (chosen)
        Folders().current = Folders().remembered = chosen->parent_path();
    // Done after a cancel too, since the dialog was up for just as long.
    ResetFrameTimer();
    return chosen;
}

}  // namespace

std::optional<Path> ShowOpenFileDialog(std::string_view extension, std::string_view title,
                                       std::string_view defaultName) {
    return ChooseToOpen(RequestFor(extension, title, defaultName));
}

std::optional<Path> ShowOpenFileDialog(std::string_view extension) {
    return ShowOpenFileDialog(extension, Format(kOpenFormatTitle, extension));
}

std::optional<Path> ShowOpenFileDialogAny(const std::vector<ui::FileFilter>& filters,
                                          std::string_view title) {
    return ChooseToOpen({.title = std::string(title), .filters = filters});
}

std::optional<Path> ShowSaveFileDialog(std::string_view extension, std::string_view defaultName) {
    Path name = defaultName;
    // An empty name is left alone, because replace_extension would turn it into a bare ".QZP".
    // Only the last extension is exchanged: "a.b" becomes "a.QZP".
    if (!name.empty() && !HasExtension(name, extension))
        name.replace_extension(extension);
    ui::FileRequest request = RequestFor(extension, kSaveTitle, name.native());
    request.folder = Folders().current;
    auto chosen = ui::ChooseFileToSave(request);
    if (chosen)
        Folders().current = chosen->parent_path();
    ResetFrameTimer();
    return chosen;
}

std::optional<Path> BrowseForFolder() {
    auto chosen = ui::ChooseFolder(kFolderTitle, Folders().current);
    ResetFrameTimer();
    return chosen;
}

std::optional<std::string> StorableNameOf(const Path& chosen, const Path& document) {
    // A name that does not fit is refused and not cut, as a cut one would no longer lead to the
    // file.
    std::string name = chosen.filename();
    if (FitsField(name, kShortField))
        return name;
    ShowFileError({.fault = FileFault::UNSTORABLE_NAME, .name = name}, document);
    return std::nullopt;
}

}  // namespace qz
