#pragma once

#include <optional>

#include "model/movie.h"
#include "shell/panel_painter.h"
#include "shell/timeline_view.h"

namespace qz {

inline constexpr int kTimelineNamesWidth = 188;
inline constexpr int kTimelineHeaderHeight = 28;
inline constexpr int kTimelineRowHeight = 21;
inline constexpr int kTimelineIndent = 16;

// Where a timeline's names end, and how high its header and its rows are.
struct TimelineGeometry {
    int namesWidth = 0;
    int headerHeight = 0;
    int rowHeight = 0;
};
inline constexpr TimelineGeometry kKeyTimelineGeometry{kTimelineNamesWidth, kTimelineHeaderHeight,
                                                       kTimelineRowHeight};
// The movie has a row for each item.
inline constexpr TimelineGeometry kMovieTimelineGeometry{230, kTimelineHeaderHeight, 25};

void PaintMovieKeyTimeline(PanelPainter& painter, const TimelineView& view, const MovieDocument& movie,
                           const MoviePlayback& playback, int currentItem);

// Of the animated document. `hoveredRow` need not exist.
void PaintKeyTimeline(PanelPainter& painter, const TimelineView& view, std::optional<int> hoveredRow);

}  // namespace qz
