#pragma once

#include <QOpenGLShaderProgram>
#include <optional>
#include <string>

#include "base/numbers.h"
#include "platform/gpu/context_private.h"
#include "platform/gpu/drawing.h"

namespace qz::gpu {

// An edge on a whole number would run through pixel centres, where devices differ in what they fill. This
// much of a pixel to the top left gives the top and left edges their pixels everywhere.
inline constexpr float kEdgeBias = 1.0f / 128;

// The frame being drawn.
struct Frame {
    Size size;
    float pixelRatio = 1;

    int ToDevice(int logical) const { return TruncateToInt(std::round(logical * pixelRatio)); }
    Size DeviceSize() const { return {ToDevice(size.width), ToDevice(size.height)}; }
};

// The shader pairs, and the translation of our conventions and states into OpenGL's.
class Pipeline {
public:
    // The driver's complaint when it fails.
    std::optional<std::string> Build();

    void Begin(const Frame& frame);
    float PixelRatio() const { return frame_.pixelRatio; }
    void SetEnvironment(const Environment& environment) { environment_ = environment; }
    const std::array<Matrix, 2>& Worlds() const { return worlds_; }
    void SetWorlds(const std::array<Matrix, 2>& worlds) { worlds_ = worlds; }

    // Makes everything ready for one draw call. Without `highlights` no vertex has a specular colour.
    void Apply(const State& state, Primitive primitive, bool highlights);

private:
    void ApplyTransforms(QOpenGLShaderProgram& program, Space space, Primitive primitive);
    void ApplyLight(QOpenGLShaderProgram& program);

    QOpenGLShaderProgram full_;
    QOpenGLShaderProgram plain_;
    Frame frame_;
    Environment environment_;
    std::array<Matrix, 2> worlds_{kIdentity, kIdentity};
};

}  // namespace qz::gpu
