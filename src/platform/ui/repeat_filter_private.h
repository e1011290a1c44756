#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <memory>

namespace qz::ui {

// X11 repeats a key as a release and a press with one timestamp. The toolkit marks the pair as a repeat only
// if the press has already arrived when it looks at the release, so on a busy machine a held key would now
// and then run its shortcut. This holds back the release of a key that is still down until the next press
// decides.
class RepeatFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandlePress(QObject& window, const QKeyEvent& press);

    std::unique_ptr<QKeyEvent> release_;
    QPointer<QObject> releasedIn_;
};

}  // namespace qz::ui
