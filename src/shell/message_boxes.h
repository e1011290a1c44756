#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/paths.h"
#include "base/result.h"

namespace qz {

// The time that a box stays open never counts as frame time.

void ShowMessage(std::string_view text);
bool AskQuestion(std::string_view text);

// What ShowMessage is given during the action is returned, and not shown.
std::vector<std::string> CollectMessages(const std::function<void()>& action);

// `format` is the usual extension of the kind of file that was expected, as in "QZP".
void ShowFileError(const FileError& error, const Path& file, std::string_view format = {});

// Whether a Status or a Result is a success. Shows its error when it is not.
bool Succeeded(const auto& outcome, const Path& file, std::string_view format = {}) {
    if (!outcome)
        ShowFileError(outcome.Error(), file, format);
    return static_cast<bool>(outcome);
}

}  // namespace qz
