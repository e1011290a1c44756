#pragma once

#include <array>
#include <string>

#include "base/bytes.h"
#include "model/poly_model.h"
#include "shell/view_table.h"

namespace qz {

struct AppOptions {
    bool updateEditedViewOnly = false;  // While playing, draw the active view alone.
    bool antialias = true;
    bool light = true;
    ShadowMode shadowMode = ShadowMode::NONE;  // Of the preview's model.
    bool showNormals = false;
    bool noAutoSelect = true;
    bool grid = true;
    bool toon = false;  // Takes effect at the next start.
    bool cpuOccupy = false;
    bool vsync = true;

    bool operator==(const AppOptions&) const = default;
};

// The tool dialogs whose places are remembered, by their number in the file.
enum class ToolWindow { GROUP_2D = 1, GROUP_3D, UNDO };

struct ToolWindowLayout {
    Point corner;
    std::array<int32_t, 2> reserved{};

    bool operator==(const ToolWindowLayout&) const = default;
};

struct AppSettings {
    Rect mainWindow;  // When it is not maximised.
    AppOptions options;
    std::array<ViewLayout, kMaxViews> views;
    std::array<ToolWindowLayout, 9> toolWindows;
    // Of the program mode. One that the file cannot hold exactly is stored empty.
    std::string programFolder;
    std::string programSource;

    Point& CornerOf(ToolWindow window) { return toolWindows[static_cast<size_t>(window)].corner; }

    bool operator==(const AppSettings&) const = default;
};

// Any bytes give usable settings: what the file lacks, or holds out of range, comes from the defaults.
AppSettings ReadSettings(ByteSpan file, const AppSettings& defaults);

Bytes WriteSettings(const AppSettings& settings);

}  // namespace qz
