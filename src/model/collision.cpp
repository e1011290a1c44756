/*
 * Moves the characters of a collision map out of each other, out of walls and onto the ground,
 * once per call. Each active slot in turn sinks, is separated from the others, is pushed out of
 * boxes and circles, and is lifted onto the ground mesh if there is one. Every step changes the
 * position in place and the next one starts from there, so their order matters.
 */
#include "model/collision.h"

#include "model/bounds.h"

namespace qz {
namespace {

constexpr float kSinkPerFrame = 5.0f;
constexpr float kGroundReach = 1000.0f;
constexpr float kWallHeightAboveGroundMesh = 3.0f;
constexpr float kWallHeightAboveGroundLevel = 5.0f;
// Lies far below the ground so that any real corner replaces it and the last check in
// ResolveCollisionMapCharacters can notice that none did.
constexpr float kNoWallHeight = -99999.9f;

// Expects a point in the triangle's plane. There each cross product is parallel to the normal, and
// it points the same way while the point is on the inner side of that edge. The tolerance lets in
// points on an edge, so that neighbouring faces leave no gap.
bool TestPointInTriangle(Vec3 point, const std::array<Vec3, 3>& triangle, Vec3 normal) {
    constexpr float kTolerance = -0.0001f;
    for (int edge = 0; edge < 3; ++edge) {
        const Vec3 side = CrossVec3(triangle[(edge + 1) % 3] - triangle[edge], point - triangle[edge]);
        if (normal.x * side.x < kTolerance || normal.y * side.y < kTolerance ||
            normal.z * side.z < kTolerance)
            return false;
    }
    return true;
}

// Half of what would separate two upright cylinders. Those with the same centre stay where they are.
Vec3 HalfOverlap(Vec3 position, Vec3 other, float reach) {
    // Height is ignored. With a reach of 10 and a distance of 6 the result is 2 long, and two
    // cylinders that each move by it just touch.
    const Vec3 away{position.x - other.x, 0.0f, position.z - other.z};
    const float distance = GetVectorLength(away);
    return reach > distance ? NormalizeVector(away) * ((reach - distance) * 0.5f) : Vec3{};
}

void SinkWithinBounds(Vec3& position, float radius, const CollisionMap& map) {
    position.y = std::max(position.y - kSinkPerFrame, map.minimum.y);
    // The upper limit is applied last and so wins where the map is narrower than the character.
    // std::clamp would be undefined there.
    position.x = std::min(std::max(position.x, map.minimum.x + radius), map.maximum.x - radius);
    position.z = std::min(std::max(position.z, map.minimum.z + radius), map.maximum.z - radius);
}

void PushOutOfBox(Vec3& position, float radius, const CollisionBox& box) {
    // The box acts from a point a little off its centre. Maps are laid out with that in them.
    const float bearing = std::atan2(position.x - 0.25f * box.center.x, position.z + 0.25f * box.center.z);
    const float centerX = box.center.x + std::sin(bearing) / 3.0f;
    const float centerZ = box.center.z + std::cos(bearing) / 3.0f;

    const float sin = std::sin(DegreesToRadians(box.angle));
    const float cos = std::cos(DegreesToRadians(box.angle));
    // Turns the position into the box's own axes, where its sides are straight limits on u and v.
    float u = (position.x - centerX) * cos - (position.z - centerZ) * sin;
    float v = (position.x - centerX) * sin + (position.z - centerZ) * cos;
    const float reach = box.size + radius;
    if (!(std::abs(u) < reach && std::abs(v) < reach))
        return;

    // Leaves through the nearest side and keeps the other coordinate, so a character slides along
    // the wall. With a reach of 10, u = 8 and v = 3 become 10 and 3.
    float& exit = std::abs(v) < std::abs(u) ? u : v;
    exit = exit < 0.0f ? -reach : reach;
    // The opposite rotation leads back to the map's axes.
    position.x = u * cos + v * sin + centerX;
    position.z = v * cos - u * sin + centerZ;
}

void PushOutOfWalls(Vec3& position, float radius, const CollisionMap& map) {
    // One pass only: each box or circle sees the position the one before it left.
    for (const CollisionBox& box : map.boxes) {
        if (box.used)
            PushOutOfBox(position, radius, box);
    }
    for (const CollisionCircle& circle : map.circles) {
        if (circle.used)
            position += HalfOverlap(position, circle.center, circle.radius + radius);
    }
}

// The margin is far wider than the tolerance of the exact test, which this only spares.
bool MayLieUnder(Vec3 position, const Bounds& face) {
    constexpr float kMargin = 1.0f;
    return position.x > face.minimum.x - kMargin && position.x < face.maximum.x + kMargin &&
           position.z > face.minimum.z - kMargin && position.z < face.maximum.z + kMargin;
}

// Returns the height of the ground's highest corner.
float LiftOntoGround(Vec3& position, CollisionCharacter& character, const PolyModel& ground) {
    float top = kNoWallHeight;
    for (int index = 0; index < CountOf(ground.faces); ++index) {
        const PolyFace& face = ground.faces[index];
        if (!face.IsSurface())
            continue;
        const auto at = [&](int corner) { return ground.positions[face.corners[corner].vertex]; };
        Bounds bounds;
        for (int corner = 0; corner < face.cornerCount; ++corner)
            bounds.Add(at(corner));
        // Comes before the test below, since the highest corner counts wherever the character
        // stands.
        top = std::max(top, bounds.maximum.y);
        if (!MayLieUnder(position, bounds))
            continue;

        // Splits the face into a fan around corner 0: a quad gives 0, 1, 2 and 0, 2, 3.
        for (int corner = 2; corner < face.cornerCount; ++corner) {
            // Looks upward from the current position, which an earlier hit may have raised. So
            // further hits can only lift it higher, and `groundFace` names the last face hit.
            // Without a hit both stay as they are.
            const Vec3 above = position + Vec3{0.0f, kGroundReach, 0.0f};
            if (const auto hit =
                    IntersectSegmentTriangle(position, above, {at(0), at(corner - 1), at(corner)})) {
                position = *hit;
                character.groundFace = index;
            }
        }
    }
    return top;
}

}  // namespace

std::optional<Vec3> IntersectSegmentTriangle(Vec3 start, Vec3 end, const std::array<Vec3, 3>& triangle) {
    const Vec3 normal = NormalizeVector(CrossVec3(triangle[1] - triangle[0], triangle[2] - triangle[1]));
    const float approach = DotVec3(normal, end - start);
    // The segment runs parallel to the plane, and the division below would fail.
    if (approach == 0.0f)
        return std::nullopt;
    // The share of the segment up to the plane: from height 0 to 1000, a level face at 250 gives
    // 0.25. The signs cancel out, so a face is hit from either side.
    const float t = DotVec3(normal, triangle[0] - start) / approach;
    const Vec3 hit = start + (end - start) * t;
    return t >= 0.0f && t <= 1.0f && TestPointInTriangle(hit, triangle, normal) ? std::optional(hit)
                                                                                : std::nullopt;
}

void ResolveCollisionMapCharacters(const CollisionMap& map, PolyModelSlots& models, CollisionTrial& trial) {
    const auto isCharacter = [&](int slot) { return models[slot] && trial.characters[slot].active; };
    for (int slot = 0; slot < kPolyModelSlotCount; ++slot) {
        if (!isCharacter(slot))
            continue;
        CollisionCharacter& character = trial.characters[slot];
        Vec3& position = models[slot]->placement.position;
        // Sinking comes first because the ground is only searched for upward. A character on level
        // ground drops by 5 and is lifted back by the last step.
        SinkWithinBounds(position, character.radius, map);

        for (int other = 0; other < kPolyModelSlotCount; ++other) {
            if (other == slot || !isCharacter(other))
                continue;
            Vec3& theirs = models[other]->placement.position;
            // Both move by half, so the pair is apart at once. When the other's turn comes, only
            // what has overlapped again since is left to do.
            const Vec3 push =
                HalfOverlap(position, theirs, character.radius + trial.characters[other].radius);
            position += push;
            theirs -= push;
        }
        PushOutOfWalls(position, character.radius, map);

        trial.wallHeight = kNoWallHeight;
        if (const auto& ground = models[kGroundMeshSlot])
            trial.wallHeight = LiftOntoGround(position, character, *ground) + kWallHeightAboveGroundMesh;
    }
    // Without a ground mesh the height is still kNoWallHeight, and the map's lower limit takes its
    // place. A ground that lies wholly too deep ends here as well.
    if (trial.wallHeight < map.minimum.y)
        trial.wallHeight = map.minimum.y + kWallHeightAboveGroundLevel;
}

}  // namespace qz
