#include "render/shadows.h"

#include <algorithm>

#include "model/unique_table.h"
#include "render/model_shape.h"
#include "render/primitives.h"
#include "render/render_state.h"

namespace qz {
namespace {

// A volume starts this far inside its model, so that it does not flicker against the faces.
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

struct CasterCorner {
    Vec3 position;
    Vec3 inset;  // Where the volume starts.
};

// The edges of the triangles that face away from the light. An edge that two of them share would count once
// each way in the stencil, so such pairs are cancelled here, before they cost any pixels.
class ShadowEdges {
public:
    explicit ShadowEdges(size_t mostTriangles) : points_(3 * mostTriangles), edges_(3 * mostTriangles) {}

    void AddTriangle(const CasterCorner& a, const CasterCorner& b, const CasterCorner& c) {
        const int corners[] = {AddPoint(a), AddPoint(b), AddPoint(c)};
        for (int i = 0; i < 3; ++i)
            AddShadowEdge(corners[i], corners[(i + 1) % 3]);
    }

    // Calls `visit` with the ends of each edge that is left, as often as it is left.
    void ForEach(auto visit) const {
        for (const Edge& edge : counted_) {
            const bool forwards = edge.surplus > 0;
            for (int i = 0; i < std::abs(edge.surplus); ++i)
                visit(insets_[forwards ? edge.low : edge.high], insets_[forwards ? edge.high : edge.low]);
        }
    }

private:
    struct Edge {
        int low = 0;
        int high = 0;
        int surplus = 0;  // How much more often it runs from the lower point than to it.
    };

    // Corners are joined by their positions, since faces that touch need not share their vertices.
    int AddPoint(const CasterCorner& corner) {
        const int point = points_.Add(corner.position);
        if (point == CountOf(insets_))
            insets_.push_back(corner.inset);
        return point;
    }

    void AddShadowEdge(int from, int to) {
        const auto [low, high] = std::minmax(from, to);
        const int edge = edges_.Add({static_cast<float>(low), static_cast<float>(high)});
        if (edge == CountOf(counted_))
            counted_.push_back({low, high});
        counted_[edge].surplus += from < to ? 1 : -1;
    }

    // Each table numbers the entries of the list after it.
    UniqueTable<Vec3> points_;
    std::vector<Vec3> insets_;
    UniqueTable<Vec2> edges_;
    std::vector<Edge> counted_;
};

void DrawShadowVolume(const ModelShape& shape) {
    const PolyModel& model = shape.Model();
    const Matrix4 world = MatrixOf(model.placement);
    const Vec3 light = ToModelSpace(Rendering().light.position, world);

    ShadowEdges edges(model.faces.size() * 2);
    for (const PolyFace& face : model.faces) {
        const auto at = [&](int i) {
            const Vec3 position = shape.Position(face.corners[i]);
            return CasterCorner{position, position - shape.Normal(face.corners[i]) * kVolumeInset};
        };
        for (int last = 2; face.live && last < face.cornerCount; ++last) {
            const CasterCorner a = at(0);
            const CasterCorner b = at(last - 1);
            const CasterCorner c = at(last);
            if (DotVec3(CrossVec3(c.inset - b.inset, b.inset - a.inset), light) >= 0.0f)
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
