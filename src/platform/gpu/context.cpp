#include <QPlatformSurfaceEvent>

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
    if (context_.makeCurrent(&window))
        return true;
    context_.makeCurrent(&home_);
    return false;
}

bool Context::eventFilter(QObject* /*watched*/, QEvent* event) {
    const auto* change =
        event->type() == QEvent::PlatformSurface ? static_cast<QPlatformSurfaceEvent*>(event) : nullptr;
    if (change && change->surfaceEventType() == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        context_.makeCurrent(&home_);
    return false;
}

}  // namespace qz::gpu
