#pragma once

#include <optional>
#include <string>

#include "base/paths.h"
#include "platform/ui/dialog.h"
#include "shell/dialog_place.h"

namespace qz {

// The editor dialog, and the file behind its text. Failures have been shown when these return.

// Empty while none is chosen. The settings keep it.
Path SourcePath();

// Shows the source file, in place of what an open editor holds.
void OpenSourceEditor(std::vector<ui::DialogCommand> buttons, const DialogPlace& place);
void CloseSourceEditor();
// What the user types next goes into the text.
void ActivateSourceEditor();

// Asks the user first when the editor holds changes that no file does.
bool MayDiscardSource();

// Changes nothing when the user cancels or the file can't be read.
void PromptChooseSource();

// Writes the editor's text to the source file, and returns it. After a failure the file is as it was.
std::optional<std::string> SaveSource();

}  // namespace qz
