#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ui/area_private.h"
#include "platform/ui/convert_private.h"
#include "platform/ui/window_private.h"

namespace qz::ui {
namespace {

constexpr QSize kFirstClientSize{640, 480};

std::unique_ptr<WindowState> MakeDrawingWindow(WindowKind kind, ViewHandlers handlers) {
    auto window = std::make_unique<WindowState>(kind, true, std::move(handlers));
    auto* area = new Area(*window);
    window->layout()->setContentsMargins({});
    window->layout()->addWidget(area);

    // The surface only shows pictures. Input falls through it to the area, and the focus never enters it.
    auto* surface = new QWindow;
    surface->setSurfaceType(QSurface::OpenGLSurface);
    surface->setFlags(Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    surface->installEventFilter(window.get());
    window->surface.window = surface;

    QWidget* container = QWidget::createWindowContainer(surface, area);
    container->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* fill = new QVBoxLayout(area);
    fill->setContentsMargins({});
    fill->addWidget(container);
    return window;
}

// From the window's own geometry, which unlike its layout is up to date while it is hidden.
QRect ClientRectOf(const WindowState& window) {
    return window.geometry() - QMargins(0, window.menuBar->isHidden() ? 0 : window.menuBar->height(), 0, 0);
}

}  // namespace

Surface& DrawingWindow::DrawingSurface() const {
    return State().surface;
}

Size DrawingWindow::ClientSize() const {
    return FromQt(ClientRectOf(State()).size());
}

Rect DrawingWindow::ClientRectOnScreen() const {
    return FromQt(ClientRectOf(State()));
}

MainWindow::MainWindow(std::string_view title, ViewHandlers handlers)
    : DrawingWindow(MakeDrawingWindow(WindowKind::MAIN, std::move(handlers))) {
    SetTitle(title);
    CenterWindow(State(), kFirstClientSize + QSize(0, State().menuBar->height()));
}

void MainWindow::Maximize() {
    // Shown at its normal size first, it learns the frame that the tool windows will get too.
    WindowState& window = State();
    Show();
    if (!window.owner || window.isMaximized())
        return;

    const QRect workArea = window.screen()->availableGeometry();
    const QSize before = window.size();
    window.setWindowState(Qt::WindowMaximized);
    // Where no window manager draws a frame, there may be none to do the maximising either.
    if (window.windowHandle()->frameMargins().isNull())
        window.windowHandle()->setGeometry(workArea);
    // The new size and the new position may be reported one after the other, and scaling rounds both.
    const QRect roundedArea = workArea + QMargins(1, 1, 1, 1);
    AwaitDesktop([&] {
        const bool grown = window.size() != before || FrameOf(window).contains(workArea);
        return grown && roundedArea.contains(window.geometry());
    });
}

bool MainWindow::IsMaximized() const {
    return State().isMaximized();
}

Rect MainWindow::NormalFrame() const {
    return FromQt(State().normalFrame);
}

ViewWindow::ViewWindow(std::string_view title, const Menu& menu, ViewHandlers handlers)
    : DrawingWindow(MakeDrawingWindow(WindowKind::RESIZABLE_TOOL, std::move(handlers))) {
    SetTitle(title);
    SetMenu(menu);
    CenterWindow(State(), {});
}

}  // namespace qz::ui
