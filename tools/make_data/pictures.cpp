#include "pictures.h"

#include "base/numbers.h"
#include "model/vectors.h"

namespace qz {
namespace {

// The effect mode centres its sprites on this size.
constexpr int kSide = 64;

// `colorAt` is given the centre of a pixel, from (0, 0) at the top left to (1, 1).
Image Paint(const auto& colorAt) {
    Image image({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Color color = colorAt(Vec2{x + 0.5f, y + 0.5f} * (1.0f / kSide));
            image.At(x, y) = {TruncateToByte(color.r), TruncateToByte(color.g), TruncateToByte(color.b),
                              TruncateToByte(color.a)};
        }
    }
    return image;
}

}  // namespace

Image MakeToonRamp() {
    // The bands end on multiples of 16 rows, where JPEG's blocks do, so that their edges stay clean.
    return Paint([](Vec2 at) {
        if (at.y < 0.25f)
            return Color{255, 255, 255};
        return at.y < 0.5f ? Color{205, 200, 215} : Color{150, 145, 175};
    });
}

Image MakeExplosion() {
    return Paint([](Vec2 at) {
        const Vec2 fromCenter = (at - Vec2{0.5f, 0.5f}) * 2.0f;
        const float angle = std::atan2(fromCenter.y, fromCenter.x);
        const float edge = 0.86f + 0.07f * std::sin(5 * angle) + 0.05f * std::sin(8 * angle + 1);
        const float distance = GetVectorLength(ToVec3(fromCenter));
        // The flames' tongues fade towards the core, which is round.
        const float heat = std::max(1.0f - distance / std::lerp(0.86f, edge, std::min(distance, 1.0f)), 0.0f);
        return Color{255, 50 + 280 * heat, 10 + 260 * heat * heat, 400 * heat};
    });
}

Image MakeKnit() {
    constexpr int kStripes = 16;
    return Paint([](Vec2 at) {
        const bool blue = TruncateToInt(at.y * kStripes) % 2 == 0;
        const float rib = TruncateToInt(at.x * kSide) % 2 == 0 ? 1.0f : 0.95f;
        const Vec3 wool = (blue ? Vec3{60, 135, 205} : Vec3{250, 248, 240}) * rib;
        return Color{wool.x, wool.y, wool.z};
    });
}

}  // namespace qz
