#pragma once

#include <QOpenGLFunctions_3_3_Core>

#include "platform/gpu/drawing.h"

namespace qz::gpu {

// The functions of the device's context, which is current between any two calls of the device.
QOpenGLFunctions_3_3_Core& Gl();

// The frame being drawn.
struct Frame {
    Size size;
    float pixelRatio = 1;

    int ToDevice(int logical) const;
    Size DeviceSize() const { return {ToDevice(size.width), ToDevice(size.height)}; }
};

}  // namespace qz::gpu
