#pragma once

#include <cstdint>

namespace qz::ui {

// These ask the X server, for the times when the toolkit's own record is behind. Without X both are false.
bool IsKeyDownAtServer(uint32_t scanCode);
bool IsButtonDownAtServer();

}  // namespace qz::ui
