#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/geometry.h"
#include "base/text.h"
#include "platform/ui/id.h"
#include "platform/ui/menu.h"

// A dialog as data. Texts are literals, shown as they stand. A `width` is the least number of half-width
// characters that a control shows and `rows` the least number of lines. Lists, trees, text areas and canvases
// take up the room that is left over.

namespace qz::ui {

struct Label {
    std::string_view text;
    Id id;
    int width = 0;  // Room for the texts that code sets later.
};

// Typing sends no command.
struct Edit {
    Id id;
    int width = 6;
    size_t fieldBytes = kLongField;  // The user can't enter more than such a field holds.
};

struct TextArea {
    Id id;
    int width = 30;
    int rows = 4;
};

struct Button {
    Id id;
    std::string_view caption;
};

// The button that Enter presses.
struct DefaultButton {
    Id id;
    std::string_view caption;
};

// A click on one of these three only sends the command: the mark shows what SetChecked last said, so it can
// never disagree with the program's state. A Toggle looks like a button that stays down.
struct Toggle {
    Id id;
    std::string_view caption;
};

struct CheckBox {
    Id id;
    std::string_view caption;
};

struct Radio {
    Id id;
    std::string_view caption;
};

enum class Selection { SINGLE, EXTENDED };

// Lists, trees and combo boxes send their command when the user changes the selection.
struct List {
    Id id;
    Selection selection = Selection::SINGLE;
    int width = 16;
    int rows = 4;
};

// Of every list, so that a canvas beside one can line up with its rows.
inline constexpr int kListRowHeight = 18;

struct Tree {
    Id id;
    int width = 16;
    int rows = 4;
};

struct Combo {
    Id id;
    int width = 12;
};

// These two lie horizontally, and send their command when the user changes the value.
struct Trackbar {
    Id id;
};

struct ScrollBar {
    Id id;
    int pageStep = 10;
};

// Shows a picture and takes input like a view. A dialog has one at most.
struct Canvas {
    Size leastSize;
    bool fixedWidth = false;
};

// Empty room that grows: it pushes its neighbours apart, or leaves a cell of a grid empty.
struct Space {};

struct Item;

struct Column {
    Column(std::initializer_list<Item> content);
    std::vector<Item> items;
};

struct Row {
    Row(std::initializer_list<Item> content);
    std::vector<Item> items;
};

// Filled row by row: Grid{2, {Label{"X"}, Edit{kX}, Label{"Y"}, Edit{kY}}}.
struct Grid {
    int columns = 1;
    std::vector<Item> items;
};

// A captioned frame round a column: Group{"表示", {CheckBox{kGrid, "グリッド"}, Row{...}}}.
struct Group {
    std::string_view caption;
    std::vector<Item> items;
};

struct Item {
    using Content = std::variant<Label, Edit, TextArea, Button, DefaultButton, Toggle, CheckBox, Radio, List,
                                 Tree, Combo, Trackbar, ScrollBar, Canvas, Space, Column, Row, Grid, Group>;

    template <typename Part>
    requires(!std::same_as<Part, Item>) Item(Part part)
        : content(std::in_place_type<Part>, std::move(part)) {}

    Content content;
    bool enabled = true;
};

inline Column::Column(std::initializer_list<Item> content) : items(content) {}
inline Row::Row(std::initializer_list<Item> content) : items(content) {}

// Greys a control, or all that a container holds, for good.
inline Item Disabled(Item item) {
    item.enabled = false;
    return item;
}

struct DialogStyle {
    bool resizable = false;
    bool closeBox = false;  // With one, Esc asks to close too.
};

struct DialogTemplate {
    std::string_view name;
    std::string_view title;
    Item content;
    DialogStyle style;
    Menu menu;  // Its commands reach the procedure like those of controls.
};

}  // namespace qz::ui
