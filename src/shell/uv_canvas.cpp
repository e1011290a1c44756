/*
 * Draws a texture with a group's UV layout over it, and edits or selects those UVs with the mouse.
 * A press starts a drag in the shared canvas state, moves change the mesh, the selection or the
 * offset, and the left button's release commits the undo label that the moves left pending. Drag
 * points are held in pixels divided by the scale, while the offset and the projected UVs are in
 * canvas pixels, so one kind must be converted before it is compared with or added to the other.
 */
#include "shell/uv_canvas.h"

#include <algorithm>
#include <cmath>

#include "model/uv_edit.h"
#include "resources/texture_3d.h"
#include "shell/undo.h"

namespace qz {
namespace {

constexpr Rgba kBackdrop{0, 0, 72};
constexpr Rgba kOutline{255, 0, 0};
constexpr Rgba kSelectedPoint{255, 255, 0};
constexpr Rgba kPointRim{0, 0, 0};
constexpr Rgba kSelectingBand{0, 0, 255};
constexpr Rgba kDeselectingBand{128, 0, 0};

// An index outside the mesh's textures gives a default Size instead of reading past the list.
Size TextureSize(const Mesh& mesh, int texture) {
    return IsIndexOf(texture, mesh.textures) ? mesh.textures[texture].size : Size{};
}

// At scale 4, pixels 128 to 131 all give unit 32, so a drag moves in whole units. The previous
// point is rounded the same way, so slow motion is not lost: it shows up once the cursor reaches
// pixel 132.
Point ToUnits(Point pixel, float scale) {
    return {TruncateToInt(static_cast<float>(pixel.x) / scale),
            TruncateToInt(static_cast<float>(pixel.y) / scale)};
}

// With a width of 256, a scale of 2 and an offset of 10, u = 0.5 lands at 10 + 256 = 266.
Point PointOfUv(Vec2 uv, Size texture, const UvCanvasState& canvas) {
    return {canvas.offset.x + TruncateToInt(static_cast<float>(texture.width) * canvas.scale * uv.x),
            canvas.offset.y + TruncateToInt(static_cast<float>(texture.height) * canvas.scale * uv.y)};
}

struct Band {
    Point low;
    Point high;

    // Points on the edge are outside, so a band without width or height, as after a plain click,
    // holds nothing.
    bool Holds(Point point) const {
        return low.x < point.x && point.x < high.x && low.y < point.y && point.y < high.y;
    }
};

// Converts the drag to canvas pixels and sorts its corners, since it may run in any direction:
// from (30, 10) to (12, 40) at scale 2 gives low (24, 20) and high (60, 80).
Band BandOf(const UvCanvasState& canvas) {
    const auto pixel = [&](int units) { return TruncateToInt(static_cast<float>(units) * canvas.scale); };
    const Point from{pixel(canvas.bandFrom.x), pixel(canvas.bandFrom.y)};
    const Point to{pixel(canvas.bandTo.x), pixel(canvas.bandTo.y)};
    return {{std::min(from.x, to.x), std::min(from.y, to.y)},
            {std::max(from.x, to.x), std::max(from.y, to.y)}};
}

void ForEachShownFace(const Mesh& mesh, const SelectionBuffers& selection, int group, const auto& visit) {
    for (int face = 0; face < CountOf(mesh.faces); ++face) {
        if (ShowsUvsOf(mesh, selection, group, face))
            visit(mesh.faces[face]);
    }
}

// Writes only the UVs inside the band and leaves the others as they are. As this runs on each
// move, a UV that the band has once covered keeps its new state when the band shrinks again.
void SelectUvsInBand(const UvCanvasTarget& target, bool selects) {
    const UvCanvasState& canvas = UvCanvas();
    const Band band = BandOf(canvas);
    const Size texture = TextureSize(*target.mesh, target.texture);
    SelectionBuffers& selection = Selection();
    ForEachShownFace(*target.mesh, selection, target.group, [&](const PolyFace& face) {
        for (const PolyFaceCorner& corner : face.Corners()) {
            if (corner.uv < kMaxVertices &&
                band.Holds(PointOfUv(EntryOrDefault(target.mesh->uvs, corner.uv), texture, canvas)))
                selection.uvs[corner.uv] = selects;
        }
    });
}

// The remap brings the UVs in line with the changed projection during the drag; the label only
// waits for the commit.
void RecordDragEdit(std::string_view label, const UvCanvasTarget& target) {
    if (target.remap)
        target.remap(*target.mesh, target.group);
    MarkDragEdit(label);
}

bool EditSelectedUvsByTool(const UvCanvasTarget& target, Point delta, Size canvasSize) {
    const UvCanvasState& canvas = UvCanvas();
    const Size texture = TextureSize(*target.mesh, target.texture);
    const auto edit = [&](const auto& change) {
        EditSelectedUvs(*target.mesh, Selection().uvs, change);
        // The label is dereferenced unchecked, which holds because edit runs only for MOVE, ROTATE
        // and SCALE. Another tool that calls it needs a label in UvToolLabel too.
        MarkDragEdit(*UvToolLabel(canvas.tool));
        return true;
    };
    switch (canvas.tool) {
    case UvTool::MOVE:
        return edit([&](Vec2 uv) { return MovedUv(uv, delta, texture); });
    case UvTool::ROTATE:
        return edit([&](Vec2 uv) { return RotatedUv(uv, delta, canvas.scale, canvasSize); });
    case UvTool::SCALE:
        return edit([&](Vec2 uv) { return ScaledUv(uv, delta, canvas.scale); });
    default:
        return false;
    }
}

// A planar projection is dragged as a whole; other UVs go by the tool.
bool HandleMove(const UvCanvasTarget& target, Point cursor, Size canvasSize) {
    UvCanvasState& canvas = UvCanvas();
    const MouseState& mouse = canvas.mouse;
    const Point delta{cursor.x - canvas.previous.x, cursor.y - canvas.previous.y};
    // Relies on HandleUvCanvasMouse having checked the mesh and the group index.
    PolyGroup& group = target.mesh->groups[target.group];
    const bool planar = IsPlanar(group.projection);
    bool changed = false;
    if (mouse.LeftAlone()) {
        canvas.bandTo = cursor;
        if (planar) {
            MoveProjection(group, delta);
            RecordDragEdit(PlanarProjectionLabel(group.projection), target);
            changed = true;
        } else {
            changed = EditSelectedUvsByTool(target, delta, canvasSize);
        }
    } else if (mouse.left && mouse.right && !mouse.middle) {
        if (planar) {
            ScaleProjection(group, delta);
            RecordDragEdit(PlanarProjectionLabel(group.projection), target);
            changed = true;
        }
    } else if (mouse.middle && !mouse.left && !mouse.right) {
        // The delta is in canvas units and the offset in pixels, hence the scale: 3 units at scale
        // 4 move the picture by 12 pixels.
        canvas.offset.x += TruncateToInt(static_cast<float>(delta.x) * canvas.scale);
        canvas.offset.y += TruncateToInt(static_cast<float>(delta.y) * canvas.scale);
    } else if (mouse.RightAlone()) {
        canvas.bandTo = cursor;
    }
    // Updated on every move, even with no button down, so that the next delta covers only the
    // motion since this event.
    canvas.previous = cursor;
    // Comes after the branches above, which have just moved bandTo. The left button selects and
    // the right one deselects; neither counts as a change to the mesh.
    if (canvas.tool == UvTool::SELECT && (mouse.LeftAlone() || mouse.RightAlone()))
        SelectUvsInBand(target, mouse.left);
    return changed;
}

// Rows or columns of the canvas: the texture pixel that each shows last, or -1.
std::vector<int> TexturePixelsAlong(int canvasLength, int offset, int textureLength, float scale) {
    // At scale 2 and offset 3, a texture of 4 pixels fills entries 3 to 10 with 0, 0, 1, 1, 2, 2,
    // 3, 3. At scale 0.25 the block is one canvas pixel and the first entry shows texture pixel 3,
    // the last of the four that fall on it.
    std::vector<int> pixels(canvasLength, -1);
    const int block = std::max(TruncateToInt(scale), 1);
    // A negative offset puts the start of the texture before the canvas, so the walk begins at 0
    // with along already positive.
    for (int at = std::max(offset, 0); at < canvasLength; ++at) {
        const int along = at - offset;
        const int pixel = std::min(static_cast<int>(std::ceil(static_cast<float>(along + 1) / scale)) - 1,
                                   textureLength - 1);
        // The minimum above pins everything past the texture to its last pixel; the block test
        // then rejects what lies beyond that pixel's own block, leaving -1 there.
        const int start = pixel >= 0 ? TruncateToInt(static_cast<float>(pixel) * scale) : 0;
        if (pixel >= 0 && along >= start && along < start + block)
            pixels[at] = pixel;
    }
    return pixels;
}

// Written into the rows directly: there may be a million texture pixels.
void PaintTexture(PanelPainter& painter, const Image& preview, const UvCanvasState& canvas) {
    const Size size = preview.size;
    if (size.width <= 0 || size.height <= 0)
        return;
    // Both mappings are worked out once, so the loops below do no arithmetic with the scale for
    // each pixel.
    const std::vector<int> columns =
        TexturePixelsAlong(painter.Width(), canvas.offset.x, size.width, canvas.scale);
    const std::vector<int> rows =
        TexturePixelsAlong(painter.Height(), canvas.offset.y, size.height, canvas.scale);
    Image& pixels = painter.Pixels();
    for (int y = 0; y < painter.Height(); ++y) {
        if (rows[y] < 0)
            continue;
        const Rgba* source = &preview.At(0, rows[y]);
        Rgba* target = &pixels.At(0, y);
        for (int x = 0; x < painter.Width(); ++x) {
            if (columns[x] >= 0) {
                target[x] = source[columns[x]];
                // Transparent texture pixels are shown in their full colour rather than with their
                // own alpha.
                target[x].a = 255;
            }
        }
    }
}

void PaintLayout(PanelPainter& painter, const UvCanvasPicture& picture) {
    const Mesh& mesh = picture.mesh;
    const Size texture = TextureSize(mesh, picture.texture);
    // Markers are gathered here and drawn after all the outlines, so that no line crosses them.
    std::vector<Point> selected;
    ForEachShownFace(mesh, picture.selection, picture.group, [&](const PolyFace& face) {
        for (int corner = 0; corner < face.cornerCount; ++corner) {
            const PolyFaceCorner& from = face.corners[corner];
            // The remainder closes the outline: corner 2 of a triangle joins corner 0.
            const PolyFaceCorner& to = face.corners[(corner + 1) % face.cornerCount];
            const Point at = PointOfUv(EntryOrDefault(mesh.uvs, from.uv), texture, picture.canvas);
            painter.DrawLine(at, PointOfUv(EntryOrDefault(mesh.uvs, to.uv), texture, picture.canvas),
                             kOutline);
            if (from.uv < kMaxVertices && picture.selection.uvs[from.uv])
                selected.push_back(at);
        }
    });
    for (const Point point : selected) {
        // Each marker is a square of 5 by 5 pixels: a rim one pixel wide around a centre of 3 by
        // 3.
        for (int y = -2; y <= 2; ++y) {
            for (int x = -2; x <= 2; ++x) {
                const bool rim = std::abs(x) == 2 || std::abs(y) == 2;
                painter.PutPixel({point.x + x, point.y + y}, rim ? kPointRim : kSelectedPoint);
            }
        }
    }
}

}  // namespace

void ZoomUvCanvasIn(UvCanvasState& canvas, Size texture) {
    if (canvas.scale >= kMostUvCanvasScale)
        return;
    // Half the old size is half of the growth, so this must use the scale before it doubles. A
    // width of 256 going from scale 1 to 2 moves the offset by -128, and the centre stays put.
    canvas.offset.x -= TruncateToInt(static_cast<float>(texture.width) * canvas.scale * 0.5f);
    canvas.offset.y -= TruncateToInt(static_cast<float>(texture.height) * canvas.scale * 0.5f);
    canvas.scale *= 2.0f;
}

void ZoomUvCanvasOut(UvCanvasState& canvas, Size texture) {
    if (canvas.scale <= kLeastUvCanvasScale)
        return;
    // Halved first, unlike when zooming in: half the new size is half of the shrinkage. Both
    // directions thus shift by the same truncated amount, and zooming in and out again restores
    // the offset exactly.
    canvas.scale *= 0.5f;
    canvas.offset.x += TruncateToInt(static_cast<float>(texture.width) * canvas.scale * 0.5f);
    canvas.offset.y += TruncateToInt(static_cast<float>(texture.height) * canvas.scale * 0.5f);
}

// A canvas 640 wide and a texture of 256 at scale 2 give an offset of 320 - 256 = 64; a texture
// larger than the canvas gets a negative one.
void CenterUvCanvas(UvCanvasState& canvas, Size texture, Size canvasSize) {
    canvas.offset = {
        canvasSize.width / 2 - TruncateToInt(static_cast<float>(texture.width) * canvas.scale * 0.5f),
        canvasSize.height / 2 - TruncateToInt(static_cast<float>(texture.height) * canvas.scale * 0.5f)};
}

// Any projection other than FRONT and TOP gets the side label, so callers check IsPlanar first
// where that matters.
std::string_view PlanarProjectionLabel(UvProjection projection) {
    return projection == UvProjection::FRONT ? kUvFrontLabel
           : projection == UvProjection::TOP ? kUvTopLabel
                                             : kUvSideLabel;
}

std::optional<std::string_view> UvToolLabel(UvTool tool) {
    switch (tool) {
    case UvTool::FRONT:
        return kUvFrontLabel;
    case UvTool::TOP:
        return kUvTopLabel;
    case UvTool::SIDE:
        return kUvSideLabel;
    case UvTool::MOVE:
        return kUvMoveLabel;
    case UvTool::ROTATE:
        return kUvRotateLabel;
    case UvTool::SCALE:
        return kUvScaleLabel;
    default:
        return std::nullopt;
    }
}

bool ShowsUvsOf(const Mesh& mesh, const SelectionBuffers& selection, int group, int face) {
    if (!IsIndexOf(face, mesh.faces) || face >= kMaxPolygons)
        return false;
    const PolyFace& shown = mesh.faces[face];
    return shown.live && shown.group == group &&
           std::ranges::all_of(shown.Corners(), [&](const PolyFaceCorner& corner) {
               return corner.vertex < kMaxVertices && selection.vertices[corner.vertex];
           });
}

// A UV that a selected face shares with an unselected one is let go as well, because one
// unselected face is enough to reset it.
void DropUvsOfUnselectedFaces(const Mesh& mesh, int group, SelectionBuffers& selection) {
    for (int face = 0; face < std::min(CountOf(mesh.faces), kMaxPolygons); ++face) {
        const PolyFace& dropped = mesh.faces[face];
        if (!dropped.live || dropped.group != group || selection.faces[face])
            continue;
        for (const PolyFaceCorner& corner : dropped.Corners()) {
            if (corner.uv < kMaxVertices)
                selection.uvs.reset(corner.uv);
        }
    }
}

bool HandleUvCanvasMouse(const ui::MouseEvent& event, const UvCanvasTarget& target, Size canvasSize) {
    UvCanvasState& canvas = UvCanvas();
    // Tracked before the target is checked, so the button state stays right even while there is no
    // mesh to edit.
    TrackMouse(event, canvas.mouse);
    if (!target.mesh || !IsIndexOf(target.group, target.mesh->groups))
        return false;
    const Point cursor = ToUnits(event.position, canvas.scale);
    switch (event.action) {
    case ui::MouseAction::PRESS:
        // All three points start at the cursor, so the first move has no leftover delta and the
        // band begins empty.
        canvas.previous = canvas.bandFrom = canvas.bandTo = cursor;
        if (event.button == ui::MouseButton::LEFT)
            DropUvsOfUnselectedFaces(*target.mesh, target.group, Selection());
        return false;
    case ui::MouseAction::MOVE:
        return HandleMove(target, cursor, canvasSize);
    case ui::MouseAction::RELEASE:
        if (event.button == ui::MouseButton::LEFT)
            CommitDragEdit();
        return false;
    case ui::MouseAction::DOUBLE_CLICK:
        return false;
    }
    return false;
}

void PaintUvCanvas(PanelPainter& painter, const UvCanvasPicture& picture) {
    painter.Fill(kBackdrop);
    const Mesh& mesh = picture.mesh;
    if (!IsIndexOf(picture.texture, mesh.textures))
        return;
    if (mesh.textures[picture.texture].used)
        PaintTexture(painter, picture.preview, picture.canvas);
    // The layout is drawn only over the texture that the group uses; with another texture shown,
    // the picture ends here.
    if (!IsIndexOf(picture.group, mesh.groups) || mesh.groups[picture.group].texture != picture.texture)
        return;
    PaintLayout(painter, picture);

    const MouseState& mouse = picture.canvas.mouse;
    if (picture.canvas.tool == UvTool::SELECT && (mouse.left || mouse.right)) {
        const Band band = BandOf(picture.canvas);
        painter.DrawRectOutline(band.low, band.high, mouse.left ? kSelectingBand : kDeselectingBand);
    }
}

}  // namespace qz
