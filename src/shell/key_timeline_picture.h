#pragma once

#include <optional>

#include "shell/panel_painter.h"
#include "shell/timeline_view.h"

namespace qz {

inline constexpr int kTimelineNamesWidth = 188;
inline constexpr int kTimelineHeaderHeight = 28;
inline constexpr int kTimelineRowHeight = 21;
inline constexpr int kTimelineIndent = 16;

// Of the animated document. `hoveredRow` need not exist.
void PaintKeyTimeline(PanelPainter& painter, const TimelineView& view, std::optional<int> hoveredRow);

}  // namespace qz
