#pragma once

#include "base/geometry.h"
#include "model/matrix.h"

namespace qz {

// Up is always +Y.
struct Camera {
    Vec3 eye{0.0f, 0.0f, -15.0f};
    Vec3 target;
};

const Camera& GetCamera();
void SetCameraEye(Vec3 eye);
void SetCameraTarget(Vec3 target);

// Still a proper view when the eye is on the target, or looks along `up`.
Matrix4 MakeLookAtMatrix(Vec3 eye, Vec3 target, Vec3 up);

// Takes world points to the pixels of a viewport of this size, counted from its corner. Make one for many
// points, or outside a frame.
class Projector {
public:
    Projector(const Camera& camera, Size viewport);

    // z is the depth: about the distance along the line of sight less 1, so negative for what is too near to
    // be seen or behind the eye, whose x and y mean nothing.
    Vec3 operator()(Vec3 point) const {
        const Vec3 clip = TransformPoint(point, toClip_);
        const auto& m = toClip_.m;
        const float w = point.x * m[0][3] + point.y * m[1][3] + point.z * m[2][3] + m[3][3];
        return {(clip.x / w + 1.0f) * half_.x, (1.0f - clip.y / w) * half_.y, clip.z};
    }

private:
    Matrix4 toClip_;
    Vec2 half_;
};

// The same for the camera and the viewport being drawn with, for a mode's draw hooks. It also puts the world
// transform back to the identity.
Vec3 ProjectToScreen(Vec3 point);

// Makes the device draw into this part of the view, through the camera, with a projection of that shape.
void ApplyViewport(Rect viewport);

}  // namespace qz
