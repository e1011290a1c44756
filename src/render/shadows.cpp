#include "render/shadows.h"

#include <algorithm>

#include "model/unique_table.h"
#include "render/model_shape.h"
#include "render/primitives.h"
#include "render/render_state.h"

namespace qz {
namespace {

// A volume starts this far inside its model, so that it does not fight the model's own faces for their
// pixels.
constexpr float kVolumeInset = 0.01f;
// Its length, as a multiple of the light's distance from the model's origin.
constexpr float kVolumeLength = 10.0f;

Vec3 PlanarShadowDirection(const PolyModel& model) {
    if (model.shadow.mode == ShadowMode::PLANAR)
        return {0.0f, 1.0f, 0.0f};
    return TransformPoint(model.shadow.direction, MakeRotationMatrixY(model.placement.angles.x));
}

void DrawPlanarShadow(const ModelShape& shape) {
    const PolyModel& model = shape.Model();
    const Matrix4 ontoGround = MakePlanarShadowMatrix(PlanarShadowDirection(model)) *
                               MakeTranslationMatrix({0.0f, model.shadow.groundHeight, 0.0f});
    gpu::SetWorld(ToDevice(ontoGround * MatrixOf(model.placement)));
    std::array<gpu::Vertex, kMaxCorners> vertices;
    for (const PolyFace& face : model.faces) {
        if (!face.IsSurface())
            continue;
        for (int i = 0; i < face.cornerCount; ++i)
            vertices[i] = {.position = ToDevice(shape.Position(face.corners[i])), .color = kBlack};
        gpu::DrawIndexed({}, std::span(vertices).first(face.cornerCount), FanOf(face.cornerCount));
    }
}

// A placement keeps the axes at right angles. One that it shrinks to nothing gives 0.
Vec3 ToModelSpace(Vec3 point, const Matrix4& world) {
    const auto axis = [&](int row) { return Vec3{world.m[row][0], world.m[row][1], world.m[row][2]}; };
    const Vec3 offset = point - TranslationOf(world);
    const auto along = [&](int row) {
        return FiniteOr(DotVec3(offset, axis(row)) / DotVec3(axis(row), axis(row)), 0.0f);
    };
    return {along(0), along(1), along(2)};
}

// The edges of the triangles that face away from the light. An edge that two of them share would count once
// each way in the stencil, so such pairs are cancelled here, before they cost any pixels.
class ShadowEdges {
public:
    explicit ShadowEdges(size_t mostTriangles) : points_(3 * mostTriangles), edges_(3 * mostTriangles) {}

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
        const int corners[] = {points_.Add(a), points_.Add(b), points_.Add(c)};
        for (int i = 0; i < 3; ++i)
            AddShadowEdge(corners[i], corners[(i + 1) % 3]);
    }

    // Calls `visit` with the ends of each edge that is left, as often as it is left.
    void ForEach(auto visit) const {
        for (size_t edge = 0; edge < surplus_.size(); ++edge) {
            const Vec3 low = points_.Values()[TruncateToInt(edges_.Values()[edge].x)];
            const Vec3 high = points_.Values()[TruncateToInt(edges_.Values()[edge].y)];
            for (int i = 0; i < std::abs(surplus_[edge]); ++i)
                visit(surplus_[edge] > 0 ? low : high, surplus_[edge] > 0 ? high : low);
        }
    }

private:
    void AddShadowEdge(int from, int to) {
        const auto [low, high] = std::minmax(from, to);
        const int edge = edges_.Add({static_cast<float>(low), static_cast<float>(high)});
        surplus_.resize(edges_.Values().size());
        surplus_[edge] += from < to ? 1 : -1;
    }

    // Joined by position, since faces that touch need not share their vertices.
    UniqueTable<Vec3> points_;
    UniqueTable<Vec2> edges_;   // The numbers of the two points, the lower first.
    std::vector<int> surplus_;  // How much more often each edge runs from the lower than to it.
};

void DrawShadowVolume(const ModelShape& shape) {
    const PolyModel& model = shape.Model();
    const Matrix4 world = MatrixOf(model.placement);
    const Vec3 light = ToModelSpace(Rendering().light.position, world);

    ShadowEdges edges(model.faces.size() * 2);
    for (const PolyFace& face : model.faces) {
        const auto at = [&](int i) {
            return shape.Position(face.corners[i]) - shape.Normal(face.corners[i]) * kVolumeInset;
        };
        for (int last = 2; face.live && last < face.cornerCount; ++last) {
            const Vec3 a = at(0);
            const Vec3 b = at(last - 1);
            const Vec3 c = at(last);
            if (DotVec3(CrossVec3(c - b, b - a), light) >= 0.0f)
                edges.AddTriangle(a, b, c);
        }
    }

    gpu::SetWorld(ToDevice(world));
    const Vec3 sweep = light * -kVolumeLength;
    edges.ForEach([&](Vec3 from, Vec3 to) {
        const gpu::Vertex wall[] = {
            {ToDevice(from)}, {ToDevice(to)}, {ToDevice(to + sweep)}, {ToDevice(from + sweep)}};
        gpu::DrawIndexed({.stencil = gpu::Stencil::COUNT_VOLUME}, wall, FanOf(CountOf(wall)));
    });
}

}  // namespace

void DrawPlanarShadows(const PolyModelSlots& models, bool posed) {
    for (const std::optional<PolyModel>& model : models) {
        if (model && model->visible &&
            (model->shadow.mode == ShadowMode::PLANAR || model->shadow.mode == ShadowMode::PLANAR_DIRECTED))
            DrawPlanarShadow(ModelShape(*model, posed));
    }
}

void DrawStencilShadows(const PolyModelSlots& models, bool posed) {
    bool anyCasts = false;
    for (const std::optional<PolyModel>& model : models) {
        if (model && model->visible && model->shadow.mode == ShadowMode::STENCIL) {
            DrawShadowVolume(ModelShape(*model, posed));
            anyCasts = true;
        }
    }
    if (anyCasts)
        FillViewport(Rendering().light.shadowColor, gpu::Stencil::WHERE_COUNTED);
}

}  // namespace qz
