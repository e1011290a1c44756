#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QWindow>

#include <QOpenGLFunctions_3_3_Core>

#include "platform/gpu/device.h"

namespace qz::gpu {

// The one OpenGL context. Once it has been made it is always current, whatever windows come and go.
class Context : public QObject {
public:
    // False without OpenGL 3.3.
    bool Make();

    QOpenGLFunctions_3_3_Core& Functions() { return functions_; }

    // Makes the window the default framebuffer. False when it can't show anything now.
    bool TurnTo(QWindow& window);
    GLuint WindowFramebuffer() const { return context_.defaultFramebufferObject(); }
    void Swap(QWindow& window) { context_.swapBuffers(&window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TurnAnchored(QWindow& window);

    QWindow* anchor_ = nullptr;
    QOffscreenSurface home_;  // For when there is no window.
    QOpenGLContext context_;
    QOpenGLFunctions_3_3_Core functions_;
};

// The functions of the device's context.
QOpenGLFunctions_3_3_Core& Gl();

// Kept by whatever makes or deletes an object that outlives a call.
LiveObjects& LiveObjectCounts();

}  // namespace qz::gpu
