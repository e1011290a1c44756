/*
 * Turns the movement of a drag into new texture coordinates or projection settings. The functions
 * for a UV return the new value and store nothing, while those for a projection change the group
 * and leave its UVs to a later mapping. RotateCornerUvs computes no coordinates: it passes the
 * entry numbers round a face, so the UV table stays as it is.
 */
#include "model/uv_edit.h"

#include <cmath>
#include <numbers>

namespace qz {
namespace {

constexpr float kProjectionStep = 0.005f;

}  // namespace

Vec2 MovedUv(Vec2 uv, Point delta, Size texture) {
    // On a texture 256 wide, a delta of 100 adds 1.28 * 100 / 256 = 0.5 to u.
    constexpr float kReach = 1.28f;
    return {uv.x + DivideOrZero(kReach * static_cast<float>(delta.x), static_cast<float>(texture.width)),
            uv.y + DivideOrZero(kReach * static_cast<float>(delta.y), static_cast<float>(texture.height))};
}

Vec2 RotatedUv(Vec2 uv, Point delta, float canvasScale, Size canvas) {
    const auto width = static_cast<float>(canvas.width);
    const auto height = static_cast<float>(canvas.height);
    // The turn is done in canvas pixels, since u and v differ in length. On a 200 by 100 canvas, a
    // corner 0.25 right of the centre is 50 pixels away, and after 90 degrees it is 0.5 above it.
    const float x = width * (uv.x - 0.5f);
    const float y = height * (uv.y - 0.5f);
    const float degrees = -static_cast<float>(delta.x - delta.y) * canvasScale * 0.5f;
    const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    const float turnedX = x * std::cos(angle) + y * std::sin(angle);
    const float turnedY = -x * std::sin(angle) + y * std::cos(angle);
    return {DivideOrZero(turnedX, width) + 0.5f, DivideOrZero(turnedY, height) + 0.5f};
}

// At a scale of 1, a delta.x of 20 takes a u of 0.9 to 0.9 + 20 * 0.4 * 0.005 = 0.94. A UV at the
// centre stays there.
Vec2 ScaledUv(Vec2 uv, Point delta, float canvasScale) {
    const float step = canvasScale * kProjectionStep;
    return {uv.x + static_cast<float>(delta.x) * (uv.x - 0.5f) * step,
            uv.y - static_cast<float>(delta.y) * (uv.y - 0.5f) * step};
}

// The signs differ because MapPlanar subtracts the x offset from u but adds the y offset to v.
void MoveProjection(PolyGroup& group, Point delta) {
    group.projectionOffset.x += static_cast<float>(delta.x) * kProjectionStep;
    group.projectionOffset.y -= static_cast<float>(delta.y) * kProjectionStep;
}

void ScaleProjection(PolyGroup& group, Point delta) {
    group.projectionScale.x += static_cast<float>(delta.x) * kProjectionStep;
    group.projectionScale.y -= static_cast<float>(delta.y) * kProjectionStep;
}

void RotateCornerUvs(Mesh& mesh, const std::bitset<kMaxPolygons>& selectedFaces) {
    // The bitset has no bits from kMaxPolygons on, so faces past that are not looked up.
    for (int index = 0; index < std::min(CountOf(mesh.faces), kMaxPolygons); ++index) {
        PolyFace& face = mesh.faces[index];
        if (!selectedFaces[index] || !face.live || face.cornerCount == 0)
            continue;
        // Going from the last corner down, each one reads a neighbour that is not yet overwritten;
        // only the last value has to be saved. Entries 4, 5, 6 become 6, 4, 5.
        const uint16_t last = face.corners[face.cornerCount - 1].uv;
        for (int corner = face.cornerCount - 1; corner > 0; --corner)
            face.corners[corner].uv = face.corners[corner - 1].uv;
        face.corners[0].uv = last;
    }
}

}  // namespace qz
