/*
 * Keeps the device's view and projection matrices, and the pass's projector, in step with the one
 * camera in the render state. Changing the eye, the target or the viewport stores the new value
 * first and then runs ApplyCameraView, which rebuilds all three from what is stored. Vectors are
 * rows here, so a product of matrices applies its left factor first.
 */
#include "render/camera.h"

#include "render/device_types.h"
#include "render/render_state.h"

namespace qz {
namespace {

Matrix4 MakeViewMatrix(const Camera& camera) {
    return MakeLookAtMatrix(camera.eye, camera.target, {0.0f, 1.0f, 0.0f});
}

// The vertical field of view is 45 degrees, and depth runs from 1 to about 10,000.
Matrix4 MakeProjectionMatrix(Size viewport) {
    constexpr float kScaleY = 2.4142135f;
    constexpr float kScaleZ = 1.0001f;
    // Narrows x by the viewport's shape: at 200 by 100 it is 2.414 * 100 / 200 = 1.207. The lower
    // bound of 1 keeps an empty viewport from dividing by zero.
    const float scaleX = kScaleY * std::max(viewport.height, 1) / std::max(viewport.width, 1);
    // Gives w = z and a clip depth of 1.0001 * (z - 1), so after the division depth is 0 at z = 1
    // and reaches 1 at z = 10,001.
    return {{{{scaleX, 0, 0, 0}, {0, kScaleY, 0, 0}, {0, 0, kScaleZ, 1}, {0, 0, -kScaleZ, 0}}}};
}

void ApplyCameraView() {
    gpu::Environment& environment = Rendering().pass.environment;
    const Size size{environment.viewport.width, environment.viewport.height};
    environment.view = ToDevice(MakeViewMatrix(GetCamera()));
    environment.projection = ToDevice(MakeProjectionMatrix(size));
    Rendering().pass.projector = Projector(GetCamera(), size);
    gpu::SetEnvironment(environment);
}

Vec3 UnitOr(Vec3 direction, Vec3 fallback) {
    const Vec3 unit = NormalizeVector(direction);
    return unit == Vec3{} ? fallback : unit;
}

}  // namespace

const Camera& GetCamera() {
    return Rendering().camera;
}

void SetCameraEye(Vec3 eye) {
    Rendering().camera.eye = eye;
    ApplyCameraView();
}

void SetCameraTarget(Vec3 target) {
    Rendering().camera.target = target;
    ApplyCameraView();
}

Matrix4 MakeLookAtMatrix(Vec3 eye, Vec3 target, Vec3 up) {
    const Vec3 z = UnitOr(target - eye, {0.0f, 0.0f, 1.0f});
    // Zero when up and z are parallel, hence the fallback to the X axis. y needs none, being the
    // cross product of two unit vectors at right angles.
    const Vec3 x = UnitOr(CrossVec3(up, z), {1.0f, 0.0f, 0.0f});
    const Vec3 y = CrossVec3(z, x);
    const Matrix4 turn{{{{x.x, y.x, z.x, 0}, {x.y, y.y, z.y, 0}, {x.z, y.z, z.z, 0}, {0, 0, 0, 1}}}};
    // The eye has to move to the origin before the turn, whose columns are the camera's axes.
    return MakeTranslationMatrix(-eye) * turn;
}

Projector::Projector(const Camera& camera, Size viewport)
    : toClip_(MakeViewMatrix(camera) * MakeProjectionMatrix(viewport)),
      half_{viewport.width * 0.5f, viewport.height * 0.5f} {}

Vec3 ProjectToScreen(Vec3 point) {
    gpu::SetWorld(gpu::kIdentity);
    return Rendering().pass.projector(point);
}

void ApplyViewport(Rect viewport) {
    // Stored first, because ApplyCameraView takes the projection's shape from it.
    Rendering().pass.environment.viewport = viewport;
    ApplyCameraView();
}

}  // namespace qz
