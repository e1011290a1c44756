#pragma once

#include "platform/ui/input.h"

namespace qz {

// Input in any view: first what holds in every mode, then the current mode's hook.
void RouteMouse(const ui::MouseEvent& event);
void RouteKey(const ui::KeyEvent& event);

}  // namespace qz
