#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/paths.h"
#include "platform/ui/common_dialogs.h"

namespace qz {

// Each gives a whole path, or nothing when the user cancels. An extension of "*" lists every file.

std::optional<Path> ShowOpenFileDialog(std::string_view extension, std::string_view title,
                                       std::string_view defaultName = {});
// With the usual title for a file of that format.
std::optional<Path> ShowOpenFileDialog(std::string_view extension);
std::optional<Path> ShowOpenFileDialogAny(const std::vector<ui::FileFilter>& filters, std::string_view title);

// Offers the name with this format's extension, so that an export is not written over its source.
std::optional<Path> ShowSaveFileDialog(std::string_view extension, std::string_view defaultName);

std::optional<Path> BrowseForFolder();

// The chosen file's name, as a short field of `document` can hold it; else nothing, after a message.
std::optional<std::string> StorableNameOf(const Path& chosen, const Path& document);

}  // namespace qz
