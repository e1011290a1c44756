/*
 * Declares the preview's menu, file filters and render dialog, with the ids that their users need.
 */
#pragma once

#include <vector>

#include "platform/ui/common_dialogs.h"
#include "platform/ui/dialog_template.h"

namespace qz {

enum class PreviewCommand { RENDER };
extern const ui::Menu kPreviewMenu;

extern const std::vector<ui::FileFilter> kModelFileFilters;

enum class PreviewRenderControl { FILE_NAME, RENDER, CLOSE };
extern const ui::DialogTemplate kPreviewRenderDialog;

}  // namespace qz
