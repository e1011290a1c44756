#include "shell/message_boxes.h"

#include "platform/ui/common_dialogs.h"
#include "render/frame_timer.h"
#include "resources/messages.h"

namespace qz {

void ShowMessage(std::string_view text) {
    ui::ShowMessageBox(kProgramTitle, text);
    ResetFrameTimer();
}

bool AskQuestion(std::string_view text) {
    const bool yes = ui::AskYesNo(kProgramTitle, text);
    ResetFrameTimer();
    return yes;
}

void ShowFileError(const FileError& error, const Path& file, std::string_view format) {
    ShowMessage(DescribeFileError(error, file.filename().native(), format));
}

}  // namespace qz
