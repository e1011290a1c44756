#pragma once

#include <functional>

#include "model/transform.h"

namespace qz {

// The four values around a segment, which runs from `from` (t = 0) to `to` (t = 1).
template <typename Value>
struct Segment {
    Value before;
    Value from;
    Value to;
    Value after;

    // The same segment of one member of the values.
    template <typename Member>
    auto Of(Member member) const {
        using Channel = std::remove_cvref_t<std::invoke_result_t<Member, const Value&>>;
        return Segment<Channel>{std::invoke(member, before), std::invoke(member, from),
                                std::invoke(member, to), std::invoke(member, after)};
    }
};

// Uniform Catmull-Rom, channel by channel. A `t` outside 0..1 extrapolates; the result is always finite.
float InterpolateCatmullRom(const Segment<float>& segment, float t);
Vec2 InterpolateCatmullRom(const Segment<Vec2>& segment, float t);
Vec3 InterpolateCatmullRom(const Segment<Vec3>& segment, float t);
Color InterpolateCatmullRom(const Segment<Color>& segment, float t);
Transform2D InterpolateCatmullRom(const Segment<Transform2D>& segment, float t);
// The rotation is normalised; the signs of neighbouring quaternions are taken as they are.
Transform3D InterpolateCatmullRom(const Segment<Transform3D>& segment, float t);

// Interpolates the given members, which must be all of the value's, in their order.
template <typename Value>
Value InterpolateMembers(const Segment<Value>& segment, float t, auto... members) {
    return {InterpolateCatmullRom(segment.Of(members), t)...};
}

}  // namespace qz
