/*
 * Shows messages and questions in boxes, or gathers the messages in a list while CollectMessages
 * runs an action. ShowFileError goes through ShowMessage, so file errors are gathered too, but a
 * question still opens its box.
 */
#include "shell/message_boxes.h"

#include "platform/ui/common_dialogs.h"
#include "render/frame_timer.h"
#include "resources/messages.h"
#include "shell/module_state.h"

namespace qz {
namespace {

struct MessageState {
    // Null while messages are shown. Otherwise it points at a local of the running
    // CollectMessages.
    std::vector<std::string>* collected = nullptr;
};

}  // namespace

void ShowMessage(std::string_view text) {
    if (auto* collected = StateOf<MessageState>().collected) {
        collected->emplace_back(text);
        return;
    }
    ui::ShowMessageBox(kProgramTitle, text);
    ResetFrameTimer();
}

bool AskQuestion(std::string_view text) {
    const bool yes = ui::AskYesNo(kProgramTitle, text);
    ResetFrameTimer();
    return yes;
}

std::vector<std::string> CollectMessages(const std::function<void()>& action) {
    std::vector<std::string> messages;
    // Keeping the outer list lets calls nest: messages go to the innermost one.
    auto* const outer = std::exchange(StateOf<MessageState>().collected, &messages);
    action();
    StateOf<MessageState>().collected = outer;
    return messages;
}

void ShowFileError(const FileError& error, const Path& file, std::string_view format) {
    ShowMessage(DescribeFileError(error, file.filename().native(), format));
}

}  // namespace qz
