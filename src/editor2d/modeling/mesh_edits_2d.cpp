/*
 * Adds primitives and free polygons to a 2D bone model, and moves, turns and scales its selected
 * vertices. Both ways of adding count what they need and ask HasRoomFor before they change
 * anything, so a refusal leaves the model and the selection as they were. AppendPolygon then
 * extends the tables, whose entries the face corners name by 16-bit index. The three edits share
 * EditSelectedVertices and take a mouse movement in pixels.
 */
#include "editor2d/modeling/mesh_edits_2d.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "shell/mesh_selection.h"

namespace qz {
namespace {

constexpr Color kWhite2D{255.0f, 255.0f, 255.0f, 255.0f};
constexpr float kPrimitiveHalfSize = 32.0f;

using Polygon2D = std::vector<Vec2>;

// The front projection of the primitives: their square spans the texture.
Vec2 FrontUvOf(Vec2 position) {
    // Maps -32 to 0, 0 to 0.5 and 32 to 1. A free polygon that reaches beyond the square gets
    // coordinates outside 0 to 1.
    return {(position.x / kPrimitiveHalfSize + 1.0f) * 0.5f, (position.y / kPrimitiveHalfSize + 1.0f) * 0.5f};
}

std::vector<Polygon2D> PolygonsOf(Primitive2D primitive) {
    constexpr float s = kPrimitiveHalfSize;
    switch (primitive) {
    case Primitive2D::TRIANGLE:
        // The corners run clockwise on a screen whose y grows downwards: top, bottom right, bottom
        // left. The square and the slices keep the same order.
        return {{{0.0f, -s}, {s, s}, {-s, s}}};
    case Primitive2D::SQUARE:
        return {{{-s, -s}, {s, -s}, {s, s}, {-s, s}}};
    case Primitive2D::CIRCLE:
        break;
    }
    // Sixteen slices, clockwise on the screen from the top.
    constexpr int kSlices = 16;
    const auto rim = [](int step) {
        const double angle = 2.0 * std::numbers::pi * step / kSlices;
        // Step 0 is the top, (0, -32), and step 4, a quarter turn, is the right edge, (32, 0).
        return Vec2{static_cast<float>(s * std::sin(angle)), static_cast<float>(-s * std::cos(angle))};
    };
    std::vector<Polygon2D> slices;
    // Neighbouring slices repeat their common points and share no vertices, so the circle takes 16
    // faces and 48 corners.
    for (int step = 1; step <= kSlices; ++step)
        slices.push_back({rim(step - 1), rim(step), {0.0f, 0.0f}});
    return slices;
}

Vec2 NoUv(Vec2 /*position*/) {
    return {};
}

int ExistingGroup(const BoneModel2D& model, int group) {
    // An index out of range, such as -1, falls back to group 0.
    return IsIndexOf(group, model.groups) ? group : 0;
}

uint16_t AppendVertex(BoneModel2D& model, Vec2 position) {
    model.positions.push_back(position);
    // Weights run parallel to positions, so each new vertex needs an entry in both.
    model.weights.push_back({});
    return static_cast<uint16_t>(model.positions.size() - 1);
}

// The last white of the colour table, if it has one.
std::optional<uint16_t> LastWhite(const BoneModel2D& model) {
    for (int color = CountOf(model.colors) - 1; color >= 0; --color) {
        if (model.colors[color] == kWhite2D)
            return static_cast<uint16_t>(color);
    }
    return std::nullopt;
}

// Appends the face, each corner with a vertex and a UV of its own, and a colour of its own too unless
// `sharedColor` is given. Room must have been checked.
int AppendPolygon(BoneModel2D& model, std::span<const Vec2> points, int group, Vec2 (*uvOf)(Vec2),
                  std::optional<uint16_t> sharedColor = std::nullopt) {
    // The face has a fixed array of corners, so the caller must not pass more than kMaxCorners
    // points.
    PolyFace face{.cornerCount = static_cast<uint8_t>(points.size()), .group = group};
    for (size_t point = 0; point < points.size(); ++point) {
        PolyFaceCorner& corner = face.corners[point];
        corner.vertex = AppendVertex(model, points[point]);
        if (!sharedColor)
            model.colors.push_back(kWhite2D);
        // Without a shared colour, the white just appended is the last entry, and the corner takes
        // its index.
        corner.color = sharedColor.value_or(static_cast<uint16_t>(model.colors.size() - 1));
        model.uvs.push_back(uvOf(points[point]));
        corner.uv = static_cast<uint16_t>(model.uvs.size() - 1);
    }
    model.faces.push_back(face);
    return CountOf(model.faces) - 1;
}

MeshGrowth GrowthOf(int faces, int corners) {
    // Matches AppendPolygon without a shared colour, where each corner gets its own entry in three
    // tables: a square needs 1 face and 4 of each.
    return {.faces = faces, .vertices = corners, .colors = corners, .uvs = corners};
}

// The selection has bits for the first vertices alone.
void EditSelectedVertices(BoneModel2D& model, const SelectionBuffers& selection, const auto& edit) {
    for (int vertex = 0; vertex < std::min(CountOf(model.positions), kMaxVertices); ++vertex) {
        if (selection.vertices[vertex])
            edit(model.positions[vertex]);
    }
}

}  // namespace

bool AddPrimitive2D(BoneModel2D& model, SelectionBuffers& selection, Primitive2D primitive, int group) {
    const std::vector<Polygon2D> polygons = PolygonsOf(primitive);
    int corners = 0;
    for (const Polygon2D& polygon : polygons)
        corners += CountOf(polygon);
    // Asked once for the whole primitive, so a circle is never added with some of its slices
    // missing.
    if (!HasRoomFor(model, GrowthOf(CountOf(polygons), corners)))
        return false;
    // Cleared only once there is room; afterwards the new primitive alone is selected.
    selection.faces.reset();
    selection.vertices.reset();
    // The circle's corners get the UV (0, 0).
    const bool mapsFront = primitive != Primitive2D::CIRCLE;
    for (const Polygon2D& polygon : polygons) {
        const int face =
            AppendPolygon(model, polygon, ExistingGroup(model, group), mapsFront ? FrontUvOf : NoUv);
        SetFaceSelected(model, selection, face, true);
    }
    return true;
}

bool AppendFreePolygon2D(BoneModel2D& model, SelectionBuffers& selection, std::span<const Vec2> points,
                         int group) {
    const int corners = CountOf(points);
    std::optional<uint16_t> white = LastWhite(model);
    MeshGrowth growth = GrowthOf(1, corners);
    // A free polygon shares one white among its corners: a triangle takes 3 vertices and 3 UVs,
    // but no new colour if the table has a white, and otherwise one.
    growth.colors = white ? 0 : 1;
    // The number of corners is limited here because AppendPolygon writes them into the face
    // without checking.
    if (corners == 0 || corners > kMaxCorners || !HasRoomFor(model, growth))
        return false;
    // The white is added only after the checks, so a refused polygon leaves no unused colour
    // behind.
    if (!white) {
        model.colors.push_back(kWhite2D);
        white = static_cast<uint16_t>(model.colors.size() - 1);
    }
    const int face = AppendPolygon(model, points, ExistingGroup(model, group), FrontUvOf, white);
    // The earlier selection stays, unlike in AddPrimitive2D. The current mode decides whether the
    // face or its vertices join it.
    if (selection.faceSelectMode) {
        selection.faces[face] = true;
    } else {
        for (const PolyFaceCorner& corner : model.faces[face].Corners())
            selection.vertices[corner.vertex] = true;
    }
    return true;
}

void MoveSelectedVertices2D(BoneModel2D& model, const SelectionBuffers& selection, Point delta) {
    const Vec2 motion{static_cast<float>(delta.x), static_cast<float>(delta.y)};
    EditSelectedVertices(model, selection, [&](Vec2& position) { position = position + motion; });
}

void RotateSelectedVertices2D(BoneModel2D& model, const SelectionBuffers& selection, Vec2 pivot,
                              Point delta) {
    // Half a degree for each pixel: 20 pixels to the right give -10 degrees, which turns clockwise
    // on the screen, and 20 pixels down turn the other way. Equal movement right and down cancels
    // out.
    const double angle = (delta.y - delta.x) * 0.5 * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(angle));
    const auto sine = static_cast<float>(std::sin(angle));
    EditSelectedVertices(model, selection, [&](Vec2& position) {
        // Both offsets are taken before the position is overwritten, since each new coordinate
        // depends on both old ones.
        const float h = position.x - pivot.x;
        const float f = position.y - pivot.y;
        position = {pivot.x + h * cosine + f * sine, pivot.y + f * cosine - h * sine};
    });
}

void ScaleSelectedVertices2D(BoneModel2D& model, const SelectionBuffers& selection, Vec2 pivot, Point delta) {
    // 100 pixels to the right make horizontal distances from the pivot 1.5 times as long; 200 to
    // the left bring them to 0, and more in one step mirrors the shape.
    constexpr float kPerPixel = 0.005f;
    EditSelectedVertices(model, selection, [&](Vec2& position) {
        position.x += (position.x - pivot.x) * static_cast<float>(delta.x) * kPerPixel;
        // Subtracted because y grows downwards: dragging up gives a negative delta and enlarges.
        position.y -= (position.y - pivot.y) * static_cast<float>(delta.y) * kPerPixel;
    });
}

}  // namespace qz
