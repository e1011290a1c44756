#pragma once

#include <QWindow>

#include "platform/ui/convert_private.h"
#include "platform/ui/window_private.h"
#include "support/ui/driver.h"

// What the driver's own files share. A look-up that finds nothing, or too much, fails the test and gives
// null.

namespace qz::ui::driver {

std::vector<WindowState*> WindowsMatching(const Where& where);
WindowState* FindWindow(const Where& where);
QWidget* FindControl(const Which& which, const Where& where);

// What the control shows as its caption; empty for one that has none.
QString CaptionOf(const QWidget& control);
QString ShownCaption(QString caption);

void AskWindowManager(WId window, std::string_view request, uint32_t argument);
// As WaitUntil, within this bound.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound);

// Fails the test, and says false, when the desktop does not do it.
bool MakeActive(QWidget& window);

// These enter the toolkit where the desktop's events do.
void SendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint position,
               Qt::KeyboardModifiers modifiers = {});
void SendClick(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers = {});
void SendKeyStroke(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

}  // namespace qz::ui::driver
