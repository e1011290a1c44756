#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/mesh.h"
#include "platform/gpu/drawing.h"

// These draw while a frame is being rendered, that is from a mode's draw hooks. Each hook starts with no
// texture, solid Gouraud faces, ordinary blending, the lighting on and the identity as the world transform.
namespace qz {

inline constexpr Rgba kBlack{0, 0, 0};
inline constexpr Rgba kWhite{255, 255, 255};
inline constexpr Rgba kYellow{255, 255, 0};

// In pixels of the logical screen where the frame has one, else of the view.
struct ScreenVertex {
    Point position;
    Rgba color = kWhite;
    Vec2 uv;
};

// Where in the view such a position lies.
Vec2 ScreenToView(Point position);

// Does not overflow for a point that lies far outside the view.
inline Point Shifted(Point point, Point offset) {
    return {TruncateToInt(static_cast<double>(point.x) + offset.x),
            TruncateToInt(static_cast<double>(point.y) + offset.y)};
}

void DrawScreenPoint(Point position, Rgba color);
void DrawScreenPointUV(const ScreenVertex& vertex);
// A line's last pixel is not drawn.
void DrawScreenLine(Point from, Point to, Rgba color);
void DrawScreenLineUV(const ScreenVertex& from, const ScreenVertex& to);
void DrawScreenTriangle(const std::array<ScreenVertex, 3>& corners);
void DrawScreenQuad(const std::array<ScreenVertex, 4>& corners);
// The outline only.
void DrawScreenRect(Point corner, Point opposite, Rgba color);

// Draws a great many lines and points much faster than the functions above, which pay for each change from
// the one to the other. All have been drawn when it goes, the points last.
class ScreenStrokes {
public:
    ScreenStrokes();
    ScreenStrokes(const ScreenStrokes&) = delete;
    ScreenStrokes& operator=(const ScreenStrokes&) = delete;
    ~ScreenStrokes();

    void AddPoint(Point position, Rgba color);
    void AddLine(Point from, Point to, Rgba color);
    // The outline, `reach` pixels from the centre on each side.
    void AddSquare(Point center, int reach, Rgba color);

private:
    // Fills in a vertex made in its place in the table: made apart and copied in, it cost more than all the
    // rest of a line.
    void Place(gpu::Vertex& vertex, Point position, Rgba color) const;
    // Both ends beyond the same side of the viewport. The device would clip such a line away, but only after
    // the work of taking it in, which for a dense wireframe in a small view is most of the drawing.
    bool OutOfSight(Point from, Point to) const;
    void DrawLines();

    Vec2 origin_;
    Point low_;
    Point high_;
    std::vector<gpu::Vertex> lines_;
    std::vector<gpu::Vertex> points_;
};

// A face of three or four corners with a texture of its own.
void DrawScreenFace(const gpu::Texture* texture, std::span<const ScreenVertex> corners);

// The corners are those of the image, clockwise from its top left. Its outermost hundredth is left out on
// each side, so that filtering does not bring in the opposite edge.
void DrawScreenImage(const gpu::Texture& texture, const std::array<Point, 4>& corners, Rgba color);

// Whatever the logical screen and the hooks' settings.
void FillViewport(Rgba color, gpu::Stencil stencil = gpu::Stencil::OFF);

struct WorldVertex {
    Vec3 position;
    Rgba color = kWhite;
    Vec3 normal;
    Vec2 uv;
};

// Points and lines are never lit, and leave the lighting on.
void DrawPoint3D(const WorldVertex& vertex);
void DrawLine3D(const WorldVertex& from, const WorldVertex& to);
inline void DrawLine3D(Vec3 from, Vec3 to, Rgba color) {
    DrawLine3D({from, color}, {to, color});
}
void DrawTriangle3D(const std::array<WorldVertex, 3>& corners);
void DrawQuad3D(const std::array<WorldVertex, 4>& corners);

// Scales, turns about X, Y and Z by these degrees, then moves.
void SetWorldTransform(Vec3 position, Vec3 angles = {}, Vec3 scale = kUnitScale);
void SetLightingEnabled(bool on);
void SetAdditiveBlend(bool on);

// A hidden or unknown shading changes nothing.
void SetFillMode(Shading shading);
void SetFillMode(gpu::State& state, Shading shading);

}  // namespace qz
