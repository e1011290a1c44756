/*
 * Paints the key timelines of the animated document and of the movie with one shared painter. An
 * entry point turns its document into a Sheet, which is rows of names and key frames together with
 * the frame, the length and the playing state. A SheetPainter made for that one call then draws
 * it. Overloads of RowsOf deal with how each kind of document lists its rows, and a SheetLook
 * holds the differences in appearance. Nothing is kept from one paint to the next, and later
 * layers cover earlier ones, so the order of painting matters.
 */
#include "shell/key_timeline_picture.h"

#include <optional>

#include "render/primitives.h"
#include "resources/motions.h"
#include "resources/movie.h"
#include "shell/animated_document.h"

namespace qz {
namespace {

constexpr Rgba kHoveredLine{108, 108, 0};
constexpr Rgba kSelectedLine{200, 200, 0};
constexpr Rgba kEndColor{0, 255, 0};
constexpr Rgba kPlayingColor{0, 255, 255};

struct Row {
    std::string label;
    int indent = 0;
    bool boxed = true;  // The label starts with a sign that has a box round it.
    bool selected = false;
    // Each frame is drawn by itself, so the order doesn't matter, and an empty list leaves a row
    // with no key boxes.
    std::vector<int> keyFrames;
    bool highlighted = true;  // Yellow when it is selected.
};

// How the key timelines and the movie's differ.
struct SheetLook {
    Rgba key;
    Rgba rowLine;
    bool lineAboveRow;    // Else below it, from the names on.
    bool playheadAlways;  // Else only while playing, when the box on the selected row is gone.
    bool selectedRowLine;
    bool rulerToLength;  // Else to the right edge.
    // Pixels right of where the key timelines put the boxes of the keys and of the playhead, and the line at
    // the end and the ruler's marks.
    int boxShift;
    int markShift;
};
// Both looks are filled by position, so a field put in or moved in SheetLook has to be followed
// here.
constexpr SheetLook kKeyLook{{0, 160, 255}, {128, 128, 128}, false, false, true, false, 0, 0};
constexpr SheetLook kMovieLook{{0, 128, 255}, {255, 255, 255}, true, true, false, true, 1, 2};

// What a timeline shows, whatever the kind of document.
struct Sheet {
    // Points at one of the two constants above, which outlive every sheet.
    const SheetLook* look = &kKeyLook;
    std::vector<Row> rows;
    int frame = 0;
    int length = 0;
    std::optional<int> key;  // None where the dialog shows the frame itself, as the movie's does.
    bool playing = false;
    // A 3D object's single row is ruled off as part of the header.
    int headerLines = 1;
};

// One row that is always selected but not highlighted: its name stays white, yet it still gets the
// yellow box at the playhead, which depends on `selected` alone. Being no template, this overload
// is preferred to the one below for a 3D object.
std::vector<Row> RowsOf(const Object3D& object, int /*selected*/) {
    constexpr int kIndent = 5;
    return {{object.name, kIndent, false, true, CurrentMotion(object).keyFrames, false}};
}

template <typename Document>
std::vector<Row> RowsOf(const Document& document, int selected) {
    std::vector<Row> rows;
    for (const OutlineRow& line : BuildOutline(NodesOf(document), document.outlineOpen)) {
        // A node at depth 2 starts at 2 * 16 + 1 = 33 pixels.
        Row row{.indent = line.depth * kTimelineIndent + 1, .selected = line.node == selected};
        // A node without children gets a blank as wide as the signs, so that names at one depth
        // line up. PaintName draws the box round the blank too.
        const char* sign = !line.hasChildren ? "　" : document.outlineOpen[line.node] ? "－" : "＋";
        if constexpr (kIs<Document, Object2D>)
            row.label =
                Format("%s %d : %s", sign, line.node, line.node == 0 ? kRootPartRowName : kPartRowName);
        else
            row.label = Format("%s %d:%s", sign, line.node, document.bones[line.node].name);
        // Node 0 is listed, but its row never has key boxes.
        if (line.node > 0 && TakesKeys(document, line.node)) {
            for (const auto& key : KeysOf(document, line.node))
                row.keyFrames.push_back(key.frame);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Keeps references to the painter and the view, so it must not outlive them. Both callers use it
// as a temporary.
class SheetPainter {
public:
    SheetPainter(PanelPainter& painter, const TimelineView& view, const TimelineGeometry& geometry)
        : painter_(painter),
          view_(view),
          names_(geometry.namesWidth),
          header_(geometry.headerHeight),
          rowHeight_(geometry.rowHeight) {}

    // Each part covers what the one before has left beyond its edge.
    void Paint(const Sheet& sheet, std::optional<int> hoveredRow) {
        for (int row = 0; row < CountOf(sheet.rows); ++row)
            PaintName(sheet.rows[row], TopOf(row));
        // Cuts off names that run past their column, which is why all names are painted before any
        // keys.
        painter_.FillBox({names_, 0}, {painter_.Width(), painter_.Height()}, kBlack);
        for (int row = 0; row < CountOf(sheet.rows); ++row)
            PaintKeys(sheet.rows[row], TopOf(row), sheet);

        DrawUpright(names_, kWhite);
        // The line under a row is the top of the next one, hence the + 1.
        if (hoveredRow)
            DrawAcross(0, TopOf(*hoveredRow + 1), kHoveredLine);
        for (int row = 0; row < CountOf(sheet.rows) && sheet.look->selectedRowLine; ++row) {
            if (sheet.rows[row].selected)
                DrawAcross(0, TopOf(row + 1), kSelectedLine);
        }
        if (const auto x = ShownX(sheet.length))
            DrawUpright(*x + sheet.look->markShift, kEndColor);
        if (const auto x = ShownX(sheet.frame); x && (sheet.playing || sheet.look->playheadAlways))
            DrawUpright(*x, kPlayingColor);
        // Comes last because scrolled rows and the upright lines reach into the header's band,
        // which this blackens before writing the ruler.
        PaintHeader(sheet);
    }

private:
    // With a header of 28, rows of 21 and no scroll, row 2 starts at 28 + 2 * 21 = 70. A scroll of
    // -21 moves it up to 49, where row 1 was.
    int TopOf(int row) const { return header_ + view_.scroll.y + row * rowHeight_; }

    // Just right of the line that ends the names.
    std::optional<int> ShownX(int frame) const {
        // A frame scrolled under the names or past the right edge has no x, and callers then draw
        // nothing for it. The first column, x == names_, still counts as shown.
        const int x = view_.XOf(frame) + 1;
        return x >= names_ && x < painter_.Width() ? std::optional(x) : std::nullopt;
    }

    void DrawAcross(int left, int y, Rgba color) {
        painter_.FillBox({left, y}, {painter_.Width(), y + 1}, color);
    }
    void DrawUpright(int x, Rgba color) { painter_.FillBox({x, 0}, {x + 1, painter_.Height()}, color); }

    void PaintName(const Row& row, int top) {
        const Point corner{row.indent, top + 2};
        const Rgba color = row.selected && row.highlighted ? kYellow : kWhite;
        painter_.DrawText(corner, row.label, color);
        if (row.boxed)
            painter_.DrawText(corner, "□", color);
    }

    void PaintKeys(const Row& row, int top, const Sheet& sheet) {
        const SheetLook& look = *sheet.look;
        if (look.lineAboveRow)
            DrawAcross(0, top, look.rowLine);
        else
            DrawAcross(names_, top + rowHeight_, look.rowLine);
        for (const int frame : row.keyFrames) {
            if (const auto x = ShownX(frame)) {
                // With x = 200, no shift and a row from 70 to 91, a key's outline goes from (201,
                // 72) to (207, 89). The playhead's below goes from (200, 71) to (208, 90), so it
                // encloses a key on the same frame with both visible.
                const int left = *x + look.boxShift;
                painter_.DrawRectOutline({left + 1, top + 2}, {left + 7, top + rowHeight_ - 2}, look.key);
            }
        }
        if (const auto x = ShownX(sheet.frame); x && row.selected && !sheet.playing) {
            const int left = *x + look.boxShift;
            painter_.DrawRectOutline({left, top + 1}, {left + 8, top + rowHeight_ - 1}, kYellow);
        }
    }

    void PaintHeader(const Sheet& sheet) {
        constexpr int kFramesPerMark = 60;
        constexpr int kTextTop = 6;
        painter_.FillBox({}, {painter_.Width(), header_}, kBlack);
        // These lines don't scroll. With two of them and a row height of 21 they lie at 28 and 49,
        // above and below the single row of a 3D object.
        for (int line = 0; line < sheet.headerLines; ++line)
            DrawAcross(0, header_ + line * rowHeight_, kWhite);
        // Rounds down to a whole mark: frame 130 at the edge gives 130 / 60 * 60 = 120, and the
        // test of x in the loop drops that mark if it falls under the names. The minimum of 1
        // means that frame 0 gets no mark.
        const int first = std::max(view_.FrameAt(names_) / kFramesPerMark, 1) * kFramesPerMark;
        const int last = sheet.look->rulerToLength ? std::min(view_.FrameAt(painter_.Width()), sheet.length)
                                                   : view_.FrameAt(painter_.Width());
        for (int frame = first; frame <= last; frame += kFramesPerMark) {
            if (const int x = view_.XOf(frame) + sheet.look->markShift; x >= names_) {
                painter_.DrawText({x - 2, kTextTop}, Format("%d", frame));
                painter_.DrawLine({x + 1, header_ - 4}, {x + 1, header_}, kWhite);
            }
        }
        if (sheet.key) {
            painter_.DrawText({5, kTextTop}, Format("Key %d", *sheet.key));
            painter_.DrawText({72, kTextTop}, Format("Frame %d", sheet.frame));
        }
    }

    PanelPainter& painter_;
    const TimelineView& view_;
    int names_;
    int header_;
    int rowHeight_;
};

std::vector<Row> RowsOf(const MovieDocument& movie, int current) {
    std::vector<Row> rows;
    for (int index = 0; index < CountOf(movie.items); ++index) {
        const MovieItem& item = movie.items[index];
        const auto kind = static_cast<size_t>(item.kind);
        // A kind outside the table gets an empty label instead of a read past its end.
        const std::string_view label =
            kind < std::size(kMovieItemKindLabels) ? kMovieItemKindLabels[kind] : "";
        Row row{.indent = 8, .boxed = false, .selected = index == current};
        row.label = item.kind == MOVIE_ITEM_QZP ? Format(kMovieRowWithName, index, item.name, label)
                                                : Format(kMovieRow, index, label);
        for (const MovieKey& key : item.keys)
            row.keyFrames.push_back(key.frame);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

void PaintMovieKeyTimeline(PanelPainter& painter, const TimelineView& view, const MovieDocument& movie,
                           const MoviePlayback& playback, int currentItem) {
    // Filled by position, in the order of Sheet's fields. The header lines keep their default of
    // one.
    const Sheet sheet{&kMovieLook,  RowsOf(movie, currentItem),     playback.frame, movie.length,
                      std::nullopt, playback.state == MOVIE_PLAYING};
    SheetPainter(painter, view, kMovieTimelineGeometry).Paint(sheet, std::nullopt);
}

void PaintKeyTimeline(PanelPainter& painter, const TimelineView& view, std::optional<int> hoveredRow) {
    // The lambda is compiled for each kind of document, and the type of `document` picks the
    // RowsOf overload.
    VisitAnimatedDocument([&](const auto& document, int node) {
        const int frame = document.playhead.frame;
        const Sheet sheet{&kKeyLook,
                          RowsOf(document, node),
                          frame,
                          CurrentMotion(document).length,
                          CurrentKey(KeysOf(document, node), frame),
                          Mode().editorPlaying,
                          kIs<decltype(document), Object3D> ? 2 : 1};
        SheetPainter(painter, view, kKeyTimelineGeometry).Paint(sheet, hoveredRow);
    });
}

}  // namespace qz
