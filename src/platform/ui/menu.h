#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/id.h"

namespace qz::ui {

// A command, or with items a pull-down menu. Either may stand in the bar itself:
//
//   const Menu kViewMenu{Submenu("View", {{kFront, "Front"}, kSeparator, {kTop, "Top"}}), {kFit,
//   "フィット(F)"}};
struct MenuItem {
    Id id;
    std::string_view caption;
    bool enabled = true;
    std::vector<MenuItem> items;
};

using Menu = std::vector<MenuItem>;

inline MenuItem Submenu(std::string_view caption, Menu items) {
    return {.caption = caption, .items = std::move(items)};
}

inline MenuItem DisabledItem(std::string_view caption) {
    return {.caption = caption, .enabled = false};
}

inline const MenuItem kSeparator;

}  // namespace qz::ui
