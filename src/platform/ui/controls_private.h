#pragma once

#include "platform/ui/dialog_template.h"
#include "platform/ui/window_private.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace qz::ui {

// Makes and lays out the controls of a template, and has them send their commands to the window.
void BuildControls(WindowState& window, const Item& content);

// In the order in which SetTreeRows was given them.
std::vector<QTreeWidgetItem*> ItemsByRow(QTreeWidget& tree);

}  // namespace qz::ui
