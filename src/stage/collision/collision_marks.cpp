/*
 * Draws the collision map over the scene: walls as wire frames, the map's bounds as translucent
 * panes, and for each active test character a ring of its radius and the ground face it stands on.
 * Boxes and circles share one path, since RingOf makes both outlines and DrawWall adds the posts.
 * Nothing is kept between calls; everything is read from the current scene and the trial's state.
 */
#include "stage/collision/collision_marks.h"

#include "render/primitives.h"
#include "shell/context.h"
#include "stage/collision/test_characters.h"

namespace qz {
namespace {

constexpr int kCircleSides = 16;

// A level, regular polygon. Its first corner lies at `corner` from the centre.
std::vector<Vec3> RingOf(Vec3 center, Vec3 corner, int sides, float angle = 0.0f) {
    std::vector<Vec3> ring;
    ring.reserve(sides);
    // The angles are in degrees. Four sides turn the corner by 0, 90, 180 and 270, on top of the
    // box's own angle.
    for (int side = 0; side < sides; ++side)
        ring.push_back(center + TransformPoint(corner, MakeRotationMatrixY(angle + 360.0f * side / sides)));
    return ring;
}

void DrawRing(const std::vector<Vec3>& ring, Rgba color) {
    // The remainder leads the last corner back to the first and closes the ring.
    for (size_t corner = 0; corner < ring.size(); ++corner)
        DrawLine3D(ring[corner], ring[(corner + 1) % ring.size()], color);
}

void DrawWall(const std::vector<Vec3>& top, bool selected) {
    const Rgba color = selected ? Rgba{255, 255, 0} : Rgba{255, 0, 0};
    DrawRing(top, color);
    // The posts run from the top ring down to the map's ground level.
    for (const Vec3 corner : top)
        DrawLine3D(corner, {corner.x, CurrentScene().collisionMap.minimum.y, corner.z}, color);
}

// Walls are drawn at the trial's common height, whatever y their centre has.
Vec3 TopOf(Vec3 center) {
    return {center.x, Trial().wallHeight, center.z};
}

void DrawGroundFace(const PolyModel& ground, const PolyFace& face) {
    const auto at = [&](int corner) {
        return WorldVertex{ground.positions[face.corners[corner].vertex], {255, 0, 255, 160}, face.normal};
    };
    // Fans out from corner 0, so a four-cornered face gives 0-1-2 and 0-2-3. A face that is not
    // live, or has fewer than three corners, draws nothing.
    for (int corner = 2; face.live && corner < face.cornerCount; ++corner)
        DrawTriangle3D({at(0), at(corner - 1), at(corner)});
}

void DrawCharacterMarks() {
    constexpr float kRingHeight = 5.0f;
    const PolyModelSlots& models = CurrentScene().polyModels;
    const PolyModel* ground = RecordIn(models, kGroundMeshSlot);
    for (int slot = 0; slot < kPolyModelSlotCount; ++slot) {
        const CollisionCharacter& character = Trial().characters[slot];
        if (!character.active || !models[slot])
            continue;
        // A character without a ground face gives -1, which is no index. The test has to come
        // before the face is looked up, and the ring below is drawn either way.
        if (ground && IsIndexOf(character.groundFace.value_or(-1), ground->faces))
            DrawGroundFace(*ground, ground->faces[*character.groundFace]);
        Vec3 center = models[slot]->placement.position;
        // Every ring lies 5 above the player's height, not above its own character's.
        center.y = PlayerPosition().y + kRingHeight;
        DrawRing(RingOf(center, {character.radius, 0.0f, 0.0f}, kCircleSides), {0, 255, 255});
    }
}

void DrawPane(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const auto at = [](Vec3 corner) { return WorldVertex{corner, {0, 255, 255, 128}, {0.0f, 1.0f, 0.0f}}; };
    DrawQuad3D({at(a), at(b), at(c), at(d)});
}

// Each side faces the camera. The near one is low, so that it does not veil the player.
void DrawBounds(Vec3 low, Vec3 high) {
    constexpr float kNearSideAbovePlayer = 7.0f;
    // The second member of `left` and `right` holds a model z, not a height.
    const auto drawSide = [&](Vec2 left, Vec2 right, float top) {
        DrawPane({left.x, top, left.y}, {right.x, top, right.y}, {right.x, low.y, right.y},
                 {left.x, low.y, left.y});
    };
    DrawPane({low.x, low.y, high.z}, {high.x, low.y, high.z}, {high.x, low.y, low.z}, low);
    drawSide({low.x, low.z}, {low.x, high.z}, high.y);
    drawSide({high.x, high.z}, {high.x, low.z}, high.y);
    drawSide({low.x, high.z}, {high.x, high.z}, high.y);
    // The near side is the one at the lowest z, and it ends 7 above the player.
    drawSide({low.x, low.z}, {high.x, low.z}, PlayerPosition().y + kNearSideAbovePlayer);
}

}  // namespace

// The selection is recognised by address, so both pointers must point into the current scene's map
// and not to copies.
void DrawCollisionMarks(const CollisionBox* selectedBox, const CollisionCircle* selectedCircle) {
    const CollisionMap& map = CurrentScene().collisionMap;
    DrawCharacterMarks();
    for (const CollisionBox& box : map.boxes) {
        if (box.used)
            DrawWall(RingOf(TopOf(box.center), {box.size, 0.0f, box.size}, 4, box.angle),
                     &box == selectedBox);
    }
    for (const CollisionCircle& circle : map.circles) {
        if (circle.used)
            DrawWall(RingOf(TopOf(circle.center), {circle.radius, 0.0f, 0.0f}, kCircleSides),
                     &circle == selectedCircle);
    }
    DrawBounds(map.minimum, map.maximum);
}

}  // namespace qz
