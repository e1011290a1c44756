/*
 * Ties the records in the view table to their windows: it creates, places, titles and destroys the
 * windows and turns their events into changes of the records. A record and its window share an
 * index, with the main window as 0. Input first makes its view active and then goes to the mode's
 * hooks. Changes mostly just set redraw flags, and a view is drawn at once only when it is exposed
 * during a pause. Destroying a window leaves the layout in its record, so that CreateViewWindows
 * can bring it back.
 */
#include "shell/views.h"

#include <memory>

#include "platform/ui/application.h"
#include "render/frame_timer.h"
#include "resources/commands.h"
#include "resources/messages.h"
#include "resources/view_window.h"
#include "shell/context.h"
#include "shell/input_state.h"
#include "shell/modes.h"
#include "shell/settings.h"
#include "shell/tool_dialog.h"
#include "shell/underlays.h"
#include "shell/view_drawing.h"
#include "shell/view_fit.h"

namespace qz {
namespace {

// others[0] stays null, because WindowOfView answers with `main` for view 0.
struct ViewWindows {
    std::unique_ptr<ui::MainWindow> main;
    std::array<std::unique_ptr<ui::ViewWindow>, kMaxViews> others;
    Size settledMainSize;
};

ViewWindows& Windows() {
    return StateOf<ViewWindows>();
}

// Input makes its view the active one at once: the desktop may report the activation only later.
void WorkIn(int view) {
    // While a button is down the active view stays, so a drag that strays over another window
    // still belongs to the view where it began.
    if (!Mouse().AnyButton())
        Views().active = view;
}

void RedrawExposed(int view) {
    Views().views[view].redraw = true;
    // No idle pass would come to do it.
    if (ui::IsPaused())
        DrawView(view);
}

// What all views do alike.
ui::ViewHandlers CommonHandlers(int view) {
    // The handler is copied into the wrapper, so the mouse and key hooks must be in place before a
    // window is created.
    const auto inView = [view](auto handler) {
        return [view, handler](const auto& event) {
            WorkIn(view);
            handler(event);
        };
    };
    const auto resized = [view](Size size) {
        Views().views[view].clientSize = size;
        RequestRedrawAll();
    };
    const auto activated = [view] {
        NoteViewFocus(Views(), view);
        ResetFrameTimer();
        RequestRedrawAll();
    };
    return {.activated = activated,
            .area = {.mouse = inView(Hooks().mouse),
                     .key = inView(Hooks().key),
                     .wheel = inView(RouteWheel),
                     .resized = resized,
                     .exposed = [view] { RedrawExposed(view); }}};
}

// While it is not maximised, the main window's height follows its width, for a picture of about 4:3.
void KeepMainWindowInShape() {
    ui::MainWindow& window = MainWindow();
    Rect frame = window.Frame();
    const Size size{frame.width, frame.height};
    // A desktop that has kept the size although it was asked for another is not asked again.
    const Size refused = std::exchange(Windows().settledMainSize, size);
    // A width of 634 gives 640 * 3 / 4 + 44 = 524.
    frame.height = (frame.width + 6) * 3 / 4 + 44;
    // A height that already fits asks for nothing, which ends the round of settling that Place may
    // start.
    if (!window.IsMaximized() && frame.height != size.height && size != refused)
        window.Place(frame);
}

std::string_view TitleOf(ViewProjection projection) {
    return projection == PROJ_TOP ? kTopTitle : projection == PROJ_SIDE ? kSideTitle : kFrontTitle;
}

void SetProjection(int view, ViewProjection projection) {
    // Pan and zoom stay, so the view shows the same model point from another side.
    Views().views[view].layout.projection = projection;
    Windows().others[view]->SetTitle(TitleOf(projection));
    RequestRedrawAll();
}

void RunViewCommand(int view, ViewCommand command) {
    // FitViewToSelection works on the active view, so this view is made active before the command
    // runs.
    WorkIn(view);
    switch (command) {
    case ViewCommand::FRONT:
        return SetProjection(view, PROJ_FRONT);
    case ViewCommand::TOP:
        return SetProjection(view, PROJ_TOP);
    case ViewCommand::SIDE:
        return SetProjection(view, PROJ_SIDE);
    case ViewCommand::UNDERLAY:
        return OpenSketchDialog();
    case ViewCommand::FIT:
        return FitViewToSelection();
    }
}

// Also called for views without a window, where the reset does nothing. The active index must not
// stay on a view whose window is gone, so it falls back to the main view.
void DestroyViewWindow(int view) {
    Windows().others[view].reset();
    Views().views[view].redraw = false;
    if (Views().active == view) {
        Views().active = kMainView;
        // The releases of a drag in this view will never come.
        Mouse() = {};
    }
}

void CreateViewWindow(int view) {
    // The handlers keep this reference. The records sit in a fixed array, so opening and closing
    // other views does not move them.
    View& record = Views().views[view];
    ui::ViewHandlers handlers = CommonHandlers(view);
    handlers.command = [view](ui::Id id) {
        if (const auto command = id.As<ViewCommand>())
            RunViewCommand(view, *command);
    };
    handlers.placed = [view, &record] { record.layout.frame = WindowOfView(view)->Frame(); };
    handlers.close = [view, &record] {
        // Closing by the user frees the record for AddViewWindow. Leaving a mode keeps inUse set,
        // and the view returns with the next CreateViewWindows.
        record.layout.inUse = false;
        DestroyViewWindow(view);
    };

    auto& window = Windows().others[view];
    window = std::make_unique<ui::ViewWindow>(TitleOf(record.layout.projection), kViewWindowMenu, handlers);
    // A view keeps its place while that is free; the windows of the mode come first, those that the user
    // placed too.
    const ViewLayout usual = DefaultSettingsOnThisScreen().views[view];
    window->PlaceApart(record.layout.frame, ui::Hold::LOOSELY,
                       usual.inUse ? std::optional(usual.frame) : std::nullopt);
    window->Show();
    // The window may have been given another place or size than the record asks for, so the size
    // is read from the window itself.
    record.clientSize = window->ClientSize();
    record.redraw = true;
}

}  // namespace

void RequestRedrawAll() {
    // A view without a window has its flag cleared, so ChooseViewToDraw does not pick it.
    for (int view = 0; view < kMaxViews; ++view)
        Views().views[view].redraw = WindowOfView(view) != nullptr;
    RequestPanelRepaints();
}

void RefreshModePanels() {
    // The context is brought within the document before the views and dialogs are asked to show
    // it.
    KeepContextWithinDocument();
    RequestRedrawAll();
    RequestDialogRefreshes();
}

void UpdateActiveView() {
    const ui::Window* active = ui::ActiveWindow();
    // The main view is the choice when no window is active or the active one shows no view, such
    // as a dialog. During a drag neither call changes anything.
    WorkIn(kMainView);
    for (int view = 0; view < kMaxViews; ++view) {
        if (active && WindowOfView(view) == active)
            WorkIn(view);
    }
}

void CreateMainWindow() {
    ui::ViewHandlers handlers = CommonHandlers(kMainView);
    handlers.command = Hooks().command;
    handlers.settled = KeepMainWindowInShape;
    // The close box asks as 終了 does: it is as easily hit, and costs as much unsaved work.
    handlers.close = [] { Hooks().command(Command::EXIT); };
    Windows().main = std::make_unique<ui::MainWindow>(kProgramTitle, handlers);
    MainView().clientSize = MainWindow().ClientSize();
}

// Valid only after CreateMainWindow, as the pointer is followed without a check. WindowOfView
// gives null for the main view before that.
ui::MainWindow& MainWindow() {
    return *Windows().main;
}

ui::DrawingWindow* WindowOfView(int view) {
    if (view == kMainView)
        return Windows().main.get();
    return Windows().others[view].get();
}

ViewSet ViewsWithWindows() {
    ViewSet views;
    for (int view = 1; view < kMaxViews; ++view)
        views[view] = WindowOfView(view) != nullptr;
    return views;
}

void CreateViewWindows(ViewSet views) {
    for (int view = 1; view < kMaxViews; ++view) {
        const ViewLayout& layout = Views().views[view].layout;
        // Views that already have a window are passed over, so a repeated call adds only what is
        // missing.
        if (views[view] && layout.inUse && IsOrthographic(layout.projection) && !WindowOfView(view))
            CreateViewWindow(view);
    }
    MainWindow().Activate();
}

void DestroyViewWindows() {
    // The sketch dialog can be opened from a view's menu, so it goes together with the views.
    CloseSketchDialog();
    for (int view = 1; view < kMaxViews; ++view)
        DestroyViewWindow(view);
    MainWindow().Activate();
}

void KeepViewWindowsApart() {
    for (int view = 1; view < kMaxViews; ++view) {
        if (Windows().others[view])
            Windows().others[view]->KeepApart();
    }
}

bool AddViewWindow(Rect frame) {
    for (int view = 1; view < kMaxViews; ++view) {
        ViewLayout& layout = Views().views[view].layout;
        if (!layout.inUse) {
            // The layout starts afresh, and its default projection makes this a Front view. Pan
            // and zoom are not part of it and stay as the record's last user left them.
            layout = {.inUse = true, .frame = frame};
            CreateViewWindow(view);
            return true;
        }
    }
    return false;
}

}  // namespace qz
