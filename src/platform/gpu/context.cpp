#include <QGuiApplication>
#include <QPlatformSurfaceEvent>

#include <QtGui/qguiapplication_platform.h>
#include <QtGui/qopenglcontext_platform.h>

#include "platform/gpu/context_private.h"

namespace qz::gpu {

bool Context::Make() {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // A context without this refuses the lines wider than a pixel that a scaled display needs.
    format.setOption(QSurfaceFormat::DeprecatedFunctions);
    context_.setFormat(format);
    if (!context_.create())
        return false;
    home_.setFormat(context_.format());
    home_.create();
    return context_.makeCurrent(&home_) && functions_.initializeOpenGLFunctions();
}

// The context stays on the window afterwards. Mesa frees the buffers of a window that it leaves, and making
// them anew for each frame can cost more than the frame.
bool Context::TurnTo(QWindow& window) {
    if (!window.isExposed())
        return false;
    window.installEventFilter(this);
    if (anchor_ && TurnAnchored(window))
        return true;
    if (context_.makeCurrent(&window)) {
        if (!anchor_)
            anchor_ = &window;
        return true;
    }
    context_.makeCurrent(&home_);
    return false;
}

// Reads from the first window while it draws into another, which keeps the first window's buffers.
bool Context::TurnAnchored(QWindow& window) {
    // Drawables are the windows' own numbers.
    using MakeContextCurrent = int (*)(Display*, WId draw, WId read, GLXContext);
    static const auto makeCurrent =
        reinterpret_cast<MakeContextCurrent>(context_.getProcAddress("glXMakeContextCurrent"));
    const auto* glx = context_.nativeInterface<QNativeInterface::QGLXContext>();
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!makeCurrent || !glx || !x11)
        return false;
    return makeCurrent(x11->display(), window.winId(), anchor_->winId(), glx->nativeContext());
}

bool Context::eventFilter(QObject* watched, QEvent* event) {
    const auto* change =
        event->type() == QEvent::PlatformSurface ? static_cast<QPlatformSurfaceEvent*>(event) : nullptr;
    if (change && change->surfaceEventType() == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
        context_.makeCurrent(&home_);
        if (watched == anchor_)
            anchor_ = nullptr;
    }
    return false;
}

}  // namespace qz::gpu
