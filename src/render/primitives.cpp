/*
 * Turns points, lines and faces in screen or world coordinates into device vertices and draws them
 * with the pen of the current pass. The setters change that shared pen, and their effect lasts for
 * later draws; screen drawing works on a copy of it, moved to screen space. Screen positions are
 * shifted by the pass's screen origin on their way to the view. Strokes are gathered in tables and
 * drawn in batches, while the other functions draw at once.
 */
#include "render/primitives.h"

#include <algorithm>

#include "render/device_types.h"
#include "render/render_state.h"

namespace qz {
namespace {

using enum gpu::Primitive;

gpu::State ScreenPen() {
    gpu::State state = Rendering().pass.pen;
    state.space = gpu::Space::SCREEN;
    return state;
}

gpu::Vertex ToDevice(const ScreenVertex& vertex) {
    return {.position = qz::ToDevice(ToVec3(ScreenToView(vertex.position))),
            .color = vertex.color,
            .u = vertex.uv.x,
            .v = vertex.uv.y};
}

gpu::Vertex ToDevice(const WorldVertex& vertex) {
    return {.position = qz::ToDevice(vertex.position),
            .normal = qz::ToDevice(vertex.normal),
            .color = vertex.color,
            .u = vertex.uv.x,
            .v = vertex.uv.y};
}

// Takes no more than kMaxCorners corners, the room there is for their vertices; the fan covers as
// many as were given.
void DrawFace(const gpu::State& state, const auto& corners) {
    std::array<gpu::Vertex, kMaxCorners> vertices;
    std::ranges::transform(corners, vertices.begin(), [](const auto& corner) { return ToDevice(corner); });
    gpu::DrawIndexed(state, std::span(vertices).first(corners.size()), FanOf(CountOf(corners)));
}

void DrawUnlit(gpu::Primitive primitive, std::span<const gpu::Vertex> vertices) {
    // The pen is shared, so the lighting has to be off before the draw reads it.
    SetLightingEnabled(false);
    gpu::Draw(Rendering().pass.pen, primitive, vertices);
    SetLightingEnabled(true);
}

// The sides chase each other round, so that each corner is the first pixel of one of them.
void ForEachSide(Point corner, Point opposite, const auto& visit) {
    // From (0, 0) to (2, 1) the sides start at (0, 0), (2, 0), (2, 1) and (0, 1). As a line leaves
    // out its last pixel, no corner is drawn twice, which would show with a translucent colour.
    const Point corners[] = {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
    for (int i = 0; i < CountOf(corners); ++i)
        visit(corners[i], corners[(i + 1) % CountOf(corners)]);
}

}  // namespace

Vec2 ScreenToView(Point position) {
    const Point origin = Rendering().pass.screenOrigin;
    // Made a float before the origin is added, so that a far position can't overflow an integer.
    return {static_cast<float>(position.x) + origin.x, static_cast<float>(position.y) + origin.y};
}

void DrawScreenPoint(Point position, Rgba color) {
    DrawScreenPointUV({position, color});
}

void DrawScreenPointUV(const ScreenVertex& vertex) {
    gpu::Draw(ScreenPen(), POINTS, std::array{ToDevice(vertex)});
}

void DrawScreenLine(Point from, Point to, Rgba color) {
    DrawScreenLineUV({from, color}, {to, color});
}

void DrawScreenLineUV(const ScreenVertex& from, const ScreenVertex& to) {
    gpu::Draw(ScreenPen(), LINES, std::array{ToDevice(from), ToDevice(to)});
}

void DrawScreenTriangle(const std::array<ScreenVertex, 3>& corners) {
    DrawFace(ScreenPen(), corners);
}

void DrawScreenQuad(const std::array<ScreenVertex, 4>& corners) {
    DrawFace(ScreenPen(), corners);
}

void DrawScreenRect(Point corner, Point opposite, Rgba color) {
    ForEachSide(corner, opposite, [&](Point from, Point to) { DrawScreenLine(from, to, color); });
}

// The origin and the limits are read once, here, so the strokes must be finished within the pass
// they were begun in.
ScreenStrokes::ScreenStrokes() : origin_(ScreenToView({})) {
    // A pixel more on each side, whatever the rules of the device for the pixels at the ends of a line.
    const Rect& seen = Rendering().pass.environment.viewport;
    const Point origin = Rendering().pass.screenOrigin;
    // The viewport moved into the callers' coordinates. If it is 800 wide from 0 and the screen's
    // origin is at 80, x may run from -81 to 721.
    low_ = {seen.x - origin.x - 1, seen.y - origin.y - 1};
    high_ = {seen.x + seen.width - origin.x + 1, seen.y + seen.height - origin.y + 1};
}

// The points have waited until now, however many there are, while lines may have gone out in
// earlier batches.
ScreenStrokes::~ScreenStrokes() {
    DrawLines();
    gpu::Draw(ScreenPen(), POINTS, points_);
}

void ScreenStrokes::AddPoint(Point position, Rgba color) {
    if (!OutOfSight(position, position))
        Place(points_.emplace_back(), position, color);
}

void ScreenStrokes::AddLine(Point from, Point to, Rgba color) {
    if (OutOfSight(from, to))
        return;
    // The device can start on these while the rest is being worked out.
    constexpr int kVerticesAtOnce = 1024;
    // Each vertex is filled in before the next is added, because a growing table may move and
    // leave the first reference dangling.
    Place(lines_.emplace_back(), from, color);
    Place(lines_.emplace_back(), to, color);
    // Lines come two vertices at a time, so a batch goes out at every 512th line and never splits
    // one.
    if (CountOf(lines_) >= kVerticesAtOnce)
        DrawLines();
}

void ScreenStrokes::AddSquare(Point center, int reach, Rgba color) {
    // Shifted keeps a centre near the ends of the integer range from wrapping round to the other
    // side.
    const Point low = Shifted(center, {-reach, -reach});
    const Point high = Shifted(center, {reach, reach});
    ForEachSide(low, high, [&](Point from, Point to) { AddLine(from, to, color); });
}

// Errs on the side of drawing. With limits of -81 and 721, a line from x = -100 to x = -90 is
// dropped, but one from -100 to 800 is kept, and so is one that merely passes a corner of the
// view.
bool ScreenStrokes::OutOfSight(Point from, Point to) const {
    const auto beyond = [](int a, int b, int low, int high) {
        return (a < low && b < low) || (a > high && b > high);
    };
    return beyond(from.x, to.x, low_.x, high_.x) || beyond(from.y, to.y, low_.y, high_.y);
}

// The origin is a float, so these sums can't overflow. The rest of the vertex stays as it was
// made.
void ScreenStrokes::Place(gpu::Vertex& vertex, Point position, Rgba color) const {
    vertex.position = {origin_.x + position.x, origin_.y + position.y};
    vertex.color = color;
}

// The pen is read now, not when a line was added, so a change of blending in between also affects
// the lines still waiting. Clearing keeps the table's memory for the next batch.
void ScreenStrokes::DrawLines() {
    gpu::Draw(ScreenPen(), LINES, lines_);
    lines_.clear();
}

void DrawScreenFace(const gpu::Texture* texture, std::span<const ScreenVertex> corners) {
    gpu::State state = ScreenPen();
    // Set on the copy, so the pen's own texture is the same afterwards.
    state.texture = texture;
    DrawFace(state, corners);
}

void DrawScreenImage(const gpu::Texture& texture, const std::array<Point, 4>& corners, Rgba color) {
    // Of an image 200 pixels wide, columns 2 to 198 are spread over the corners.
    constexpr float kNear = 0.01f;
    constexpr float kFar = 0.99f;
    const ScreenVertex vertices[] = {{corners[0], color, {kNear, kNear}},
                                     {corners[1], color, {kFar, kNear}},
                                     {corners[2], color, {kFar, kFar}},
                                     {corners[3], color, {kNear, kFar}}};
    DrawScreenFace(&texture, vertices);
}

void FillViewport(Rgba color, gpu::Stencil stencil) {
    // An edge on the viewport's own would cover only half of an anti-aliased pixel.
    const Rect area = Rendering().pass.environment.viewport;
    const float left = area.x - 1.0f;
    const float top = area.y - 1.0f;
    const float right = left + area.width + 1.0f;
    const float bottom = top + area.height + 1.0f;
    const gpu::Vertex corners[] = {{.position = {left, top}, .color = color},
                                   {.position = {right, top}, .color = color},
                                   {.position = {right, bottom}, .color = color},
                                   {.position = {left, bottom}, .color = color}};
    // The state is made afresh instead of from the pen, and the corners are already in view
    // pixels, so no origin is added.
    gpu::DrawIndexed({.space = gpu::Space::SCREEN, .stencil = stencil}, corners, FanOf(CountOf(corners)));
}

void DrawPoint3D(const WorldVertex& vertex) {
    DrawUnlit(POINTS, std::array{ToDevice(vertex)});
}

void DrawLine3D(const WorldVertex& from, const WorldVertex& to) {
    DrawUnlit(LINES, std::array{ToDevice(from), ToDevice(to)});
}

void DrawTriangle3D(const std::array<WorldVertex, 3>& corners) {
    // Unlike points and lines, faces are lit or not as the pen says.
    DrawFace(Rendering().pass.pen, corners);
}

void DrawQuad3D(const std::array<WorldVertex, 4>& corners) {
    DrawFace(Rendering().pass.pen, corners);
}

void SetWorldTransform(Vec3 position, Vec3 angles, Vec3 scale) {
    // The matrix builder is given Y before X, and Z with its sign turned: {10, 20, 30} goes in as
    // {20, 10, -30}. The result replaces the world transform and does not add to it.
    gpu::SetWorld(ToDevice(BuildWorldMatrix(position, {angles.y, angles.x, -angles.z}, scale)));
}

void SetLightingEnabled(bool on) {
    Rendering().pass.pen.lit = on;
}

void SetAdditiveBlend(bool on) {
    Rendering().pass.pen.blend = on ? gpu::Blend::ADDITIVE : gpu::Blend::ALPHA;
}

void SetFillMode(Shading shading) {
    SetFillMode(Rendering().pass.pen, shading);
}

void SetFillMode(gpu::State& state, Shading shading) {
    // Relies on the order of the enumeration, in which the shadings that can be drawn run from
    // POINTS to CURVED.
    if (shading < Shading::POINTS || shading > Shading::CURVED)
        return;
    // Set either way, so that a flag left by an earlier flat shading is cleared. Curved ends up
    // solid and smooth here; bending its triangles is left to the caller.
    state.flat = shading == Shading::FLAT;
    state.fill = shading == Shading::POINTS      ? gpu::Fill::POINTS
                 : shading == Shading::WIREFRAME ? gpu::Fill::WIREFRAME
                                                 : gpu::Fill::SOLID;
}

}  // namespace qz
