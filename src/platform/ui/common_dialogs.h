#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/paths.h"
#include "platform/media/compression.h"

// Modal boxes: each returns when the user has answered, with nothing when the user cancelled.

namespace qz::ui {

enum class Severity { NOTICE, WARNING, ERROR };

void ShowMessageBox(std::string_view title, std::string_view text, Severity severity = Severity::NOTICE);
bool AskYesNo(std::string_view title, std::string_view text);

struct FileFilter {
    std::string description;  // Shown as it stands.
    std::string extension;    // Without the dot, matched in either case; "*" lets every file through.

    bool operator==(const FileFilter&) const = default;
};

struct FileRequest {
    std::string title;
    std::vector<FileFilter> filters;
    Path folder;
    std::string defaultName;
    std::string defaultExtension;  // Appended to a name that lacks it. Empty or "*" appends nothing.
};

// The paths are absolute, and the process's current folder is left alone.
std::optional<Path> ChooseFileToOpen(const FileRequest& request);
std::optional<Path> ChooseFileToSave(const FileRequest& request);  // Asks before it names an existing file.
std::optional<Path> ChooseFolder(std::string_view title, const Path& start);

// The custom colours are kept for as long as the program runs.
std::optional<Rgba> ChooseColor(Rgba initial);

// For a video. It starts with none.
std::optional<media::Compression> ChooseCompression();

// In the user's browser. False when that fails, and for anything but an http or https address.
bool OpenWebAddress(std::string_view address);

}  // namespace qz::ui
