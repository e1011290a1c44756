#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/input.h"

namespace qz {

// The key that a `Key` statement means by this name.
std::optional<ui::Key> ScriptKeyNamed(std::string_view name);

}  // namespace qz
