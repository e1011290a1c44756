/*
 * Keeps three things in step: the text in the editor dialog, the text its file last held, and the
 * path of that file. Loading decodes the file into both the dialog and `saved`; a difference
 * between those two later means unsaved changes. Saving runs the other way and updates `saved`
 * only once the file is written. The path lives in the settings, the rest in one SourceEditor from
 * StateOf. Most functions reach the text through the dialog, so OpenSourceEditor opens it before
 * loading.
 */
#include "script/source_editor.h"

#include "base/files.h"
#include "resources/program_mode.h"
#include "script/source_text.h"
#include "shell/file_dialogs.h"
#include "shell/folders.h"
#include "shell/message_boxes.h"
#include "shell/settings.h"
#include "shell/tool_dialog.h"

namespace qz {
namespace {

using ProgramEditorControl::SOURCE;

struct SourceEditor {
    ToolDialog dialog;
    SourceText saved;     // What the file held when it was last read or written.
    bool unread = false;  // The editor does not show the file, so its text must not replace it.
};

SourceEditor& Editor() {
    return StateOf<SourceEditor>();
}

std::string EditorText() {
    return Editor().dialog.Get()->Text(SOURCE);
}

// Shows one message for both failures: a file that can't be read, and one that ReadSourceText
// refuses because it holds a zero byte.
std::optional<SourceText> ReadSource(const Path& path) {
    const Result<Bytes> file = ReadFile(path);
    std::optional<SourceText> source = file ? ReadSourceText(*file) : std::nullopt;
    if (!source)
        ShowMessage(kCannotReadSource);
    return source;
}

void ShowSource(SourceText source) {
    SourceEditor& editor = Editor();
    editor.dialog.Get()->SetText(SOURCE, source.text);
    // Comes after SetText, because the move may leave `source` without its text.
    editor.saved = std::move(source);
    editor.unread = false;
}

// Empties the editor first, so that after a failed read no text of an earlier file stands under
// the new path. `unread` is set last, since ShowSource clears it.
void LoadSourceIntoEditor() {
    ShowSource({});
    if (SourcePath().empty())
        return;
    if (std::optional<SourceText> source = ReadSource(SourcePath()))
        ShowSource(*std::move(source));
    else
        Editor().unread = true;
}

}  // namespace

// The settings file drops a folder that it can't hold, and the name alone could mean some other file.
Path SourcePath() {
    const AppSettings& settings = Settings();
    if (settings.programFolder.empty() || settings.programSource.empty())
        return {};
    return Path(settings.programFolder) / settings.programSource;
}

void OpenSourceEditor(std::vector<ui::DialogCommand> buttons, const DialogPlace& place) {
    Editor().dialog.Open(kProgramEditorDialog, {.commands = std::move(buttons)}, place);
    Editor().dialog.Get()->Focus(SOURCE);
    LoadSourceIntoEditor();
}

void CloseSourceEditor() {
    Editor().dialog.Close();
}

void ActivateSourceEditor() {
    Editor().dialog.Get()->Focus(SOURCE);
    Editor().dialog.Activate();
}

// Compares whole texts, so a change that the user has taken back by hand asks nothing.
bool MayDiscardSource() {
    return EditorText() == Editor().saved.text || AskQuestion(kDiscardSourceQuestion);
}

void PromptChooseSource() {
    const Path current = SourcePath();
    if (FileExists(current))
        Folders().remembered = current.parent_path();
    const std::optional<Path> chosen =
        ShowOpenFileDialog("TXT", kChooseSourceTitle, current.filename().native());
    // Reads before asking, so nobody is asked to give up changes for a file that can't be shown.
    // The settings and the editor change only after both steps succeed.
    std::optional<SourceText> source = chosen ? ReadSource(*chosen) : std::nullopt;
    if (!source || !MayDiscardSource())
        return;
    Settings().programFolder = chosen->parent_path();
    Settings().programSource = chosen->filename();
    ShowSource(*std::move(source));
}

std::optional<std::string> SaveSource() {
    SourceEditor& editor = Editor();
    const Path path = SourcePath();
    const std::string name = path.filename();
    // An unread file blocks saving only while it exists. Once it is gone there is nothing to
    // overwrite, and the save goes on.
    if (std::error_code error; editor.unread && exists(path, error)) {
        ShowMessage(Format(kUnreadSourceIsKept, name));
        return std::nullopt;
    }
    // Takes the line ends from the last read, so that saving keeps the file's own style.
    SourceText source{EditorText(), editor.saved.crLf};
    // Must come before WriteSourceText, which encodes lossily and reports no character that it
    // could not store.
    if (const std::optional<int> line = FindUnstorableLine(source.text)) {
        ShowMessage(Format(kUnstorableSourceLine, *line, name));
        return std::nullopt;
    }
    if (!Succeeded(SaveFile(path, WriteSourceText(source)), path))
        return std::nullopt;
    editor.saved = std::move(source);
    editor.unread = false;
    return editor.saved.text;
}

}  // namespace qz
