#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/paths.h"
#include "platform/image.h"
#include "platform/media/compression.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/input.h"
#include "platform/ui/window.h"

// Does what a person does, through the real widgets. Whatever a person could not do (the control is missing,
// hidden, disabled or one of several that fit) fails the running test. Every action returns when its events
// have been delivered; none moves the clock. Captions and titles are compared without the blanks at their
// ends.

namespace qz::ui::driver {

// Which of the visible windows is meant: the one with this title, this very one, or by default any.
struct Where {
    Where() = default;
    Where(const char* windowTitle) : title(windowTitle) {}
    Where(std::string_view windowTitle) : title(windowTitle) {}
    Where(const Window& thatWindow) : window(&thatWindow) {}

    std::optional<std::string> title;
    const Window* window = nullptr;
};

// Which control is meant: by its id, or by its caption. One without a caption goes by the label before it.
struct Which {
    Which(const char* text) : caption(text) {}
    Which(std::string_view text) : caption(text) {}
    template <typename Name>
    requires std::convertible_to<Name, Id> Which(Name name) : id(name) {}

    std::string caption;
    Id id;
};

// Delivers events until the condition holds. False when it has not come true after a generous time.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
// Waits until the desktop has shown, placed and activated all that it was asked to.
void Settle();
// Keeps the display's window manager from answering for this long from now, as a busy machine may. It may be
// called while no program runs.
void StallWindowManager(std::chrono::milliseconds stall);

// Windows. Where a window is needed, the default is the main window.

struct WindowInfo {
    std::string title;
    Rect frame;
    const Window* window = nullptr;
    Size areaSize;  // Of its drawing area or canvas; none without one.
    bool closeBox = false;
};

std::vector<WindowInfo> VisibleWindows();  // Oldest first.

// What the toolkit holds now, shown or hidden, so that a window or a control left behind shows.
struct ToolkitObjects {
    int topLevelWidgets = 0;
    int widgets = 0;
    int windows = 0;  // The desktop's, with those of views inside other windows.

    bool operator==(const ToolkitObjects&) const = default;
};
ToolkitObjects CountToolkitObjects();
bool IsOpen(const Where& where);
std::string Title(const Where& where = {});
Rect Frame(const Where& where = {});  // As the desktop reports it.
Rect MenuBarRect(const Where& where = {});
void Activate(const Where& where = {});
void Close(const Where& where = {});  // By its close box.
void Move(Point corner, const Where& where = {});
void Resize(Size frameSize, const Where& where = {});  // Restores a maximised window first.
void Minimize();
void Restore();

// Menus: ChooseMenu({"ファイル", "終了"}).

void ChooseMenu(const std::vector<std::string>& path, const Where& where = {});
// Clicks its way to the menu at that path, as ChooseMenu does, and leaves it open: OpenMenu({"ファイル"}).
void OpenMenu(const std::vector<std::string>& path, const Where& where = {});
// The captions in the menu that is open, without the separators; none while no menu is open.
std::vector<std::string> OpenMenuCaptions();
// The captions in the menu at that path, or in the bar itself, without the separators.
std::vector<std::string> MenuCaptions(const std::vector<std::string>& path = {}, const Where& where = {});
// The paths, as ChooseMenu takes them, to the items that could be chosen now. An item whose caption its menu
// has twice is left out.
std::vector<std::vector<std::string>> EnabledMenuItems(const Where& where = {});

// Controls.

enum class ControlKind { BUTTON, EDIT, LIST, SLIDER };

struct ControlInfo {
    Id id;
    ControlKind kind;
    int rows = 0;   // Of a list, tree or combo box.
    int least = 0;  // Of a slider.
    int most = 0;
};

// The controls of one window that are shown, enabled and not read-only, and have an id; in the template's
// order.
std::vector<ControlInfo> EnabledControls(const Where& where);

void Click(const Which& which, const Where& where = {});
void Type(const Which& which, std::string_view text, const Where& where = {});  // Replaces what it held.
void Paste(const Which& which, std::string_view text,
           const Where& where = {});  // The same, by the clipboard.
// What a paste or a middle click would put in: this text, or nothing, as on a desktop where nothing has been
// copied or selected.
void Copy(std::optional<std::string_view> text);
enum class PasteBy { CONTROL_V, SHIFT_INSERT, MIDDLE_CLICK };
// Pastes what was copied at the caret, or where the middle button is clicked, into a text field or area.
void PasteCopied(const Which& which, PasteBy by, const Where& where = {});
std::string Text(const Which& which, const Where& where = {});
bool IsChecked(const Which& which, const Where& where = {});
bool IsEnabled(const Which& which, const Where& where = {});
std::vector<std::string> Rows(const Which& which, const Where& where = {});  // Of a list, tree or combo box.
std::vector<int> SelectedRows(const Which& which, const Where& where = {});
void PickRow(const Which& which, int row, const Where& where = {});
void AddRowToSelection(const Which& which, int row, const Where& where = {});
void Slide(const Which& which, int value, const Where& where = {});  // A trackbar or a scroll bar.

// A window's drawing area or canvas. A button, the wheel or a key activates the window first.

void MoveMouse(Point position, const Where& where = {});
void PressMouse(MouseButton button, Point position, const Where& where = {});
void ReleaseMouse(MouseButton button, Point position, const Where& where = {});
void ClickMouse(MouseButton button, Point position, const Where& where = {});
void DoubleClick(Point position, const Where& where = {});
void TurnWheel(double notches, const Where& where = {});
// The pixels that are really on the screen there, in device pixels, with any window that covers them.
Image ScreenPixels(const Where& where = {});

// Keys go to whatever has the focus in the window. Holding a key that is held repeats it.

void HoldKey(Key key, const Where& where = {});
void ReleaseKey(Key key, const Where& where = {});
void PressKey(Key key, const Where& where = {});
// Alt alone, pressed and let go.
void PressLoneAlt(const Where& where = {});
// To the menu that is open, or else to whatever has the keys now.
void PressKeyInMenu(Key key);
bool IsMenuOpen();

// A modal box that has been shown.
struct BoxRecord {
    std::string title;
    std::string text;                  // Of a message box.
    std::vector<std::string> filters;  // The rest is of a file dialog.
    Path folder;
    std::string defaultName;
    std::vector<std::string> files;  // The names that it listed, sorted.
    bool question = false;           // A message box that asks yes or no.
};

// Answers modal boxes for as long as it lives. Queue the answers, in order, before the action that opens the
// boxes. A box that the next answer does not fit is cancelled and fails the test, as does an unused answer.
class Boxes {
public:
    Boxes();
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;
    ~Boxes();

    void AnswerOk();
    void AnswerYes();  // These two also answer a file dialog's question whether to overwrite.
    void AnswerNo();
    void AnswerPath(const Path& path);  // Typed into a file or folder dialog, so it may be a bare name.
    void AnswerColor(Rgba color);
    void AnswerCompression(const media::Compression& compression = {});
    void Cancel();  // Any box, with Esc.

    // Asked for each box that no queued answer is left for, to queue one.
    void Improvise(std::function<void(const BoxRecord&)> choose);

    // The boxes shown since the last call, or only the texts of the message boxes among them.
    std::vector<BoxRecord> Take();
    std::vector<std::string> TakeMessages();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// What is wrong with the dialog at its least size: a caption clipped, controls that overlap or lie outside
// the window, an id used twice.
std::vector<std::string> LayoutProblems(const DialogTemplate& layout);

}  // namespace qz::ui::driver
