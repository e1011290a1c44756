/*
 * Draws a 3D model group by group, and the black hull that outlines it. Each group's settings
 * become a device state, which then goes either to the model's prepared buffers or to a walk over
 * its faces that makes every vertex afresh. Surfaces pass through one routine that handles the
 * back side, the mirror image and curved triangles; points and lines have their own. The world
 * transform is set once at the start, and the vertices stay in the model's own space.
 */
#include "render/model_draw.h"

#include <algorithm>

#include "render/curved_triangle.h"
#include "render/primitives.h"
#include "render/render_state.h"

namespace qz {
namespace {

constexpr float kOutlineDistance = 0.05f;

// How one group's faces reach the device.
struct FacePen {
    // Holds a copy, so the group's fill mode must be set in the state before the pen is made from
    // it.
    gpu::State state;
    bool curved = false;
    bool mirror = false;
};

void DrawTriangles(const FacePen& pen, std::span<const gpu::Vertex> vertices,
                   std::span<const gpu::Index> triangles) {
    // Curved triangles go to the device one at a time, so the indices must come in whole threes.
    if (!pen.curved) {
        gpu::DrawIndexed(pen.state, vertices, triangles);
        return;
    }
    for (size_t i = 0; i < triangles.size(); i += 3)
        DrawCurvedTriangle(pen.state, vertices[triangles[i]], vertices[triangles[i + 1]],
                           vertices[triangles[i + 2]]);
}

enum class Side { FRONT, BACK };

// Draws one side of a surface, and its mirror image if the pen has one. `vertexAt` makes a corner's vertex.
void DrawSurface(const FacePen& pen, const PolyFace& face, Side side, auto vertexAt) {
    // The back takes the corners in reverse, 3, 2, 1, 0 for a quad, which turns the winding round.
    // The mirror image is written over the same vertices, so it has to follow the first draw.
    // Negating x turns the winding round as well, and the reversed fan makes up for that.
    const int count = face.cornerCount;
    std::array<gpu::Vertex, kMaxCorners> storage;
    const std::span vertices = std::span(storage).first(count);
    for (int i = 0; i < count; ++i)
        vertices[i] = vertexAt(face.corners[side == Side::FRONT ? i : count - 1 - i]);
    DrawTriangles(pen, vertices, FanOf(count));
    if (pen.mirror) {
        std::ranges::transform(vertices, vertices.begin(), Mirrored);
        DrawTriangles(pen, vertices, ReversedFanOf(count));
    }
}

gpu::Vertex ShadedVertex(const ModelShape& shape, const PolyFace& face, const PolyFaceCorner& corner,
                         bool flat) {
    gpu::Vertex vertex = shape.VertexAt(corner);
    // Every corner gets the face's normal. The face must be passed on by reference from the
    // model's own list, as a posed shape finds its normal by the face's place there.
    if (flat)
        vertex.normal = ToDevice(shape.FaceNormal(face));
    return vertex;
}

// Red for bone A's share and blue for bone B's, where either is the selected bone.
Rgba WeightColor(const PolyModel& model, const VertexWeight& weight, int selectedBone) {
    constexpr uint8_t kFull = 196;
    // Tested before the selection, so a model with a single bone is red even when nothing is
    // selected.
    if (model.bones.size() < 2)
        return {kFull, 0, 0};
    if (selectedBone == 0 || (weight.boneA != selectedBone && weight.boneB != selectedBone))
        return {kFull, kFull, kFull};
    // The weight is bone A's share, whichever of the two is selected. A weight of 0.25 gives 49
    // red and 147 blue.
    return {TruncateToByte(kFull * weight.weight), 0, TruncateToByte(kFull * (1.0f - weight.weight))};
}

// The back takes the corners' own colours even where the front takes its group's, and has no highlight.
gpu::Vertex BackVertex(const ModelShape& shape, const PolyFaceCorner& corner, int selectedBone) {
    const PolyModel& model = shape.Model();
    gpu::Vertex vertex = shape.VertexAt(corner);
    // Turned to point away from the back. It is the corner's normal even in a flat group, where
    // the front takes the face's.
    vertex.normal = ToDevice(-shape.Normal(corner));
    // No shares here: a corner is plain red if its bone A is the selected one, and otherwise
    // white, even if bone B is selected.
    if (model.displayMode == DisplayMode::WEIGHTS)
        vertex.color = model.weights[corner.vertex].boneA == selectedBone ? Rgba{255, 0, 0} : kWhite;
    else
        vertex.color = VertexColorOf(model, corner);
    return vertex;
}

void DrawGroupSurfaces(const ModelShape& shape, int groupIndex, gpu::State state, int selectedBone) {
    const PolyModel& model = shape.Model();
    const PolyGroup& group = model.groups[groupIndex];
    const GroupColors colors(model, model.draw, group);
    const Rgba specular = SpecularOf(group);
    const bool showsWeights = model.displayMode == DisplayMode::WEIGHTS;
    // Comes before the pens, which copy the state, and before the front's vertices, which look at
    // its flat flag.
    SetFillMode(state, group.shading);
    const FacePen front{state, group.shading == Shading::CURVED, group.mirror};
    // The mirror is left off, so the back of a mirrored group is drawn in its own place but not in
    // the image.
    const FacePen back{state, front.curved};

    ForEachFaceOf(model, groupIndex, [&](const PolyFace& face) {
        if (!face.IsSurface())
            return;
        DrawSurface(front, face, Side::FRONT, [&](const PolyFaceCorner& corner) {
            gpu::Vertex vertex = ShadedVertex(shape, face, corner, state.flat);
            vertex.color = showsWeights ? WeightColor(model, model.weights[corner.vertex], selectedBone)
                                        : colors.At(corner);
            vertex.specular = specular;
            return vertex;
        });
        if (group.doubleSided) {
            DrawSurface(back, face, Side::BACK, [&](const PolyFaceCorner& corner) {
                return BackVertex(shape, corner, selectedBone);
            });
        }
    });
}

// The faces of one and of two corners.
void DrawGroupPointsAndLines(const ModelShape& shape, int groupIndex, gpu::State state) {
    const PolyModel& model = shape.Model();
    const PolyGroup& group = model.groups[groupIndex];
    const GroupColors colors(model, model.draw, group);
    // These vertices carry no normal to light them by. The state came by value, so the caller's
    // stays lit.
    state.lit = false;
    ForEachFaceOf(model, groupIndex, [&](const PolyFace& face) {
        // What remains has one or two corners, which is why room for two vertices is enough.
        if (face.IsSurface() || face.cornerCount == 0)
            return;
        std::array<gpu::Vertex, 2> storage;
        const std::span ends = std::span(storage).first(face.cornerCount);
        std::ranges::transform(face.Corners(), ends.begin(), [&](const PolyFaceCorner& corner) {
            gpu::Vertex vertex = shape.VertexAt(corner);
            vertex.normal = {};
            vertex.color = colors.At(corner);
            return vertex;
        });
        const gpu::Primitive primitive = ends.size() == 1 ? gpu::Primitive::POINTS : gpu::Primitive::LINES;
        gpu::Draw(state, primitive, ends);
        // Points and lines have no winding, so negating x is enough here and the order of the ends
        // can stay.
        if (group.mirror) {
            std::ranges::transform(ends, ends.begin(), Mirrored);
            gpu::Draw(state, primitive, ends);
        }
    });
}

// The state of a group before its own shading has had its say.
gpu::State GroupState(const ModelInstance& instance, const PolyGroup& group, bool texturedWeights) {
    const PolyModel& model = instance.shape.Model();
    gpu::State state;
    if (model.displayMode == DisplayMode::POINTS)
        state.fill = gpu::Fill::POINTS;
    else if (model.displayMode == DisplayMode::WIREFRAME)
        state.fill = gpu::Fill::WIREFRAME;
    // While weights are shown, the texture is left out unless asked for.
    if (model.displayMode != DisplayMode::WEIGHTS || texturedWeights)
        state.texture = TextureOf(model, group, instance.textures);
    return state;
}

gpu::State ShadedGroupState(const ModelInstance& instance, const PolyGroup& group,
                            const ModelDisplay& display) {
    gpu::State state = GroupState(instance, group, display.texturedWeights);
    // A toon ramp takes the place of the group's own texture and is looked up by the normal. The
    // lighting switches are then not consulted, and the state keeps the lighting it was made with.
    if (const std::optional<ImageTexture>& ramp = Rendering().light.toonRamp) {
        state.texture = &ramp->Texture();
        state.uvFromNormal = true;
    } else {
        // Both the display and the model must have the lighting on.
        state.lit = display.lighting && instance.shape.Model().draw.lighting;
    }
    return state;
}

}  // namespace

void DrawPolyModel(const ModelInstance& instance, const ModelDisplay& display) {
    const ModelShape& shape = instance.shape;
    const PolyModel& model = shape.Model();
    const PolyVertexBufferMode mode = instance.buffers ? model.vertexBufferMode : VBMODE_ARRAYS;
    gpu::SetWorld(ToDevice(instance.world));
    // Buffers of this mode are all built under group 0, so one call draws them, with that group's
    // texture and highlight. The loop over the groups below is passed over, so the model must have
    // at least one group.
    if (mode == VBMODE_BONE_PAIRS) {
        DrawModelBuffers(*instance.buffers, 0, shape, instance.world,
                         ShadedGroupState(instance, model.groups[0], display));
        return;
    }

    // Worked out once, since looking for points and lines means going through every face again for
    // each group.
    const bool hasPointsOrLines =
        std::ranges::any_of(model.faces, [](const PolyFace& face) { return face.live && !face.IsSurface(); });
    for (int group = 0; group < CountOf(model.groups); ++group) {
        if (model.groups[group].shading == Shading::HIDDEN)
            continue;
        const gpu::State state = ShadedGroupState(instance, model.groups[group], display);
        if (mode == VBMODE_ARRAYS)
            DrawGroupSurfaces(shape, group, state, display.selectedBone);
        else
            DrawModelBuffers(*instance.buffers, group, shape, instance.world, state);
        if (hasPointsOrLines)
            DrawGroupPointsAndLines(shape, group, state);
    }
}

void DrawPolyModelOutline(const ModelInstance& instance) {
    const ModelShape& shape = instance.shape;
    const PolyModel& model = shape.Model();
    // In the model's own units, before the world transform, so the rim grows with the model's
    // scale. A factor of 2 gives a distance of 0.1.
    const float distance = model.draw.normalOffsetFactor * kOutlineDistance;
    gpu::SetWorld(ToDevice(instance.world));
    for (int groupIndex = 0; groupIndex < CountOf(model.groups); ++groupIndex) {
        const PolyGroup& group = model.groups[groupIndex];
        if (group.shading == Shading::HIDDEN)
            continue;
        // The texture is there for its holes.
        FacePen pen{.state = GroupState(instance, group, false), .mirror = group.mirror};
        // The pen's curved flag stays off, so a curved group gets a hull of plain triangles.
        SetFillMode(pen.state, group.shading);
        ForEachFaceOf(model, groupIndex, [&](const PolyFace& face) {
            if (!face.IsSurface())
                return;
            // The reversed corners turn the hull inside out, but the normals still point outward
            // and so push it away from the model.
            DrawSurface(pen, face, Side::BACK, [&](const PolyFaceCorner& corner) {
                gpu::Vertex vertex = ShadedVertex(shape, face, corner, pen.state.flat);
                vertex.position =
                    ToDevice(FromDevice(vertex.position) + FromDevice(vertex.normal) * distance);
                vertex.color = kBlack;
                return vertex;
            });
        });
    }
}

}  // namespace qz
