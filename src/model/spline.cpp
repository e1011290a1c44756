/*
 * Evaluates a cubic curve between two keys, bent by the keys on either side. The float overload
 * does the arithmetic; the others split their value into channels that end up there, the
 * transforms by way of the vector overloads.
 */
#include "model/spline.h"

#include "base/numbers.h"

namespace qz {

float InterpolateCatmullRom(const Segment<float>& segment, float t) {
    const auto [p0, p1, p2, p3] = segment;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Each tangent is half the distance between the neighbours: 0, 10, 20, 40 give m1 = 10 and m2
    // = 15, and t = 0.5 then gives 14.375.
    const float m1 = ((p1 - p0) + (p2 - p1)) * 0.5f;
    const float m2 = ((p2 - p1) + (p3 - p2)) * 0.5f;
    // A channel that does not change keeps its exact value, which a colour of 255 needs before it is
    // truncated.
    if (p1 == p2 && m1 == 0.0f && m2 == 0.0f)
        return p1;
    return FiniteOr(
        p1 * (2 * t3 - 3 * t2 + 1) + m1 * (t3 - 2 * t2 + t) + p2 * (3 * t2 - 2 * t3) + m2 * (t3 - t2), p1);
}

Vec2 InterpolateCatmullRom(const Segment<Vec2>& segment, float t) {
    return InterpolateMembers(segment, t, &Vec2::x, &Vec2::y);
}

Vec3 InterpolateCatmullRom(const Segment<Vec3>& segment, float t) {
    return InterpolateMembers(segment, t, &Vec3::x, &Vec3::y, &Vec3::z);
}

Color InterpolateCatmullRom(const Segment<Color>& segment, float t) {
    return InterpolateMembers(segment, t, &Color::r, &Color::g, &Color::b, &Color::a);
}

// The rotation is blended as a plain number: from 350 to 10 it turns back through 180.
Transform2D InterpolateCatmullRom(const Segment<Transform2D>& segment, float t) {
    return InterpolateMembers(segment, t, &Transform2D::position, &Transform2D::rotation,
                              &Transform2D::scale);
}

Transform3D InterpolateCatmullRom(const Segment<Transform3D>& segment, float t) {
    // Blending the components one by one does not keep unit length, hence the normalising below.
    const Quaternion rotation = InterpolateMembers(segment.Of(&Transform3D::rotation), t, &Quaternion::x,
                                                   &Quaternion::y, &Quaternion::z, &Quaternion::w);
    return {InterpolateCatmullRom(segment.Of(&Transform3D::position), t), NormalizeQuaternion(rotation),
            InterpolateCatmullRom(segment.Of(&Transform3D::scale), t)};
}

}  // namespace qz
