#pragma once

#include "platform/ui/dialog_template.h"
#include "platform/ui/window_private.h"

namespace qz::ui {

// Where an item of a tree keeps the number of its row.
inline constexpr int kTreeRowRole = Qt::UserRole;

// Makes and lays out the controls of a template, and has them send their commands to the window.
void BuildControls(WindowState& window, const Item& content);

}  // namespace qz::ui
