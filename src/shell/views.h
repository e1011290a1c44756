#pragma once

#include "platform/ui/window.h"
#include "shell/module_state.h"
#include "shell/view_table.h"

namespace qz {

inline ViewTable& Views() {
    return StateOf<ViewTable>();
}

inline View& MainView() {
    return Views().views[kMainView];
}

inline View& ActiveView() {
    return Views().views[Views().active];
}

inline View& DrawnView() {
    return Views().views[Views().drawn];
}

// Handlers change the documents and call this; the next idle passes draw the views, one in each, and the
// dialogs' pictures.
void RequestRedrawAll();

// The same, and every open dialog shows the documents anew.
void RefreshModePanels();

// Follows the active window, except during a drag.
void UpdateActiveView();

// Creates the main window, hidden. It is view 0.
void CreateMainWindow();
ui::MainWindow& MainWindow();

// Null for a view without one.
ui::DrawingWindow* WindowOfView(int view);

// The views that have a window now.
ViewSet ViewsWithWindows();

// A mode shows views only while it is entered: the editors every orthographic view in use, the movie those
// that it showed when it was left. Whatever a mode's own hook does, the mode machinery destroys them when the
// mode is left, with the underlay window. Destroying the windows keeps the records.
void CreateViewWindows(ViewSet views = ViewSet{}.set());
void DestroyViewWindows();
// A view that has a window over it, as one that opened later may leave it where the others had not yet made
// room, moves to a free place, smaller if need be. The others stay.
void KeepViewWindowsApart();

// Opens another Front view. False when there are as many views as there can be.
bool AddViewWindow(Rect frame);

}  // namespace qz
