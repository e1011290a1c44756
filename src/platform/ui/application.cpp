#include "platform/ui/application.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QScopedValueRollback>
#include <QSurfaceFormat>
#include <QTimer>
#include <QTranslator>
#include <array>
#include <clocale>

#include "platform/ui/area_private.h"
#include "platform/ui/look_private.h"
#include "platform/ui/repeat_filter_private.h"
#include "platform/ui/server_state_private.h"
#include "platform/ui/window_private.h"

namespace qz::ui {
namespace {

// The desktop's answer is waited for as long as a busy machine may take; what it does after, for a moment.
constexpr std::chrono::seconds kDesktopPatience{30};
constexpr std::chrono::milliseconds kDesktopMoment{1000};
constexpr std::chrono::milliseconds kDesktopPoll{5};
// A desktop that other programs keep busy may never fall quiet.
constexpr int kMostDesktopQuestions = 50;

// The toolkit aborts when no platform starts. This one always does, and stands for failure.
constexpr char kNoDisplayPlatform[] = "offscreen";

std::function<void(Key)> keyReleaseHook;
bool awaitingDesktop = false;

// X11 comes first because it lets a program place its windows.
QByteArray PlatformsToTry() {
    QByteArray platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms += "xcb;";
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        platforms += "wayland;";
    return platforms + kNoDisplayPlatform;
}

void SetToolkitDefaults() {
    QApplication::setDesktopSettingsAware(false);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setAttribute(Qt::AA_DisableSessionManager);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));

    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setSwapInterval(0);  // The device paces its presents itself.
    QSurfaceFormat::setDefaultFormat(format);
}

bool IsMenuOrBoxOpen() {
    return QApplication::activePopupWidget() || QApplication::activeModalWidget();
}

// Input passes each native window once, however many widgets it is then offered to.
class HookFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!watched->isWindowType())
            return false;
        if (type == QEvent::KeyPress && !IsMenuOrBoxOpen())
            keys_.Press(static_cast<QKeyEvent&>(*event));
        else if (type == QEvent::KeyRelease)
            ReportRelease(static_cast<QKeyEvent&>(*event));
        return false;
    }

private:
    void ReportRelease(const QKeyEvent& event) {
        const std::optional<KeyEvent> ending = keys_.Release(event);
        const HandlerScope scope;
        if (ending && ending->action == KeyAction::RELEASE && keyReleaseHook && !IsMenuOrBoxOpen())
            keyReleaseHook(ending->key);
    }

    HeldKeys keys_;
};

void Pump(QEventLoop::ProcessEventsFlags flags, std::optional<Duration> limit) {
    QTimer alarm;
    if (limit) {
        alarm.setTimerType(Qt::PreciseTimer);
        alarm.start(std::chrono::ceil<std::chrono::milliseconds>(std::max(*limit, Duration::zero())));
    }
    QApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
}

// While a box is open, the handler that opened it may be halfway through a change.
void AttendToWindows() {
    if (QApplication::activeModalWidget())
        return;
    {
        const HandlerScope scope;
        for (WindowState* window : AllWindows()) {
            if (window->area)
                window->area->ReleaseLostButtons();
            if (window->refreshDue && *window->refreshDue <= Now())
                window->RefreshNow();
        }
    }
    DeleteRetired();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

struct Application::Toolkit {
    // The toolkit keeps referring to its arguments.
    QByteArray program = "quazibo";
    QByteArray option = "-platform";
    QByteArray platforms = PlatformsToTry();
    std::array<char*, 4> arguments{program.data(), option.data(), platforms.data(), nullptr};
    int argumentCount = 3;

    QApplication application{argumentCount, arguments.data()};
    QTranslator translator;
    HookFilter hookFilter;
    MenuKeysFilter menuKeys;
    RepeatFilter repeatFilter;
};

Application::Application() {
    SetToolkitDefaults();
    toolkit_ = std::make_unique<Toolkit>();
    // The toolkit has just adopted the user's locale, and with it perhaps a decimal comma.
    std::setlocale(LC_NUMERIC, "C");

    QApplication::setQuitOnLastWindowClosed(false);
    if (toolkit_->translator.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkit_->translator);
    toolkit_->application.installEventFilter(&toolkit_->hookFilter);
    toolkit_->application.installEventFilter(&toolkit_->menuKeys);
    toolkit_->application.installEventFilter(&toolkit_->repeatFilter);  // The last one installed runs first.
    ApplyLook();
}

Application::~Application() {
    keyReleaseHook = {};
    DeleteRetired();
}

std::optional<std::string> Application::Failure() const {
    if (QApplication::platformName() != kNoDisplayPlatform)
        return std::nullopt;
    return "ディスプレイに接続できませんでした。環境変数 DISPLAY を確認して下さい。";
}

void ProcessEvents() {
    QApplication::processEvents();
    AttendToWindows();
}

void WaitForEvents(std::optional<Duration> limit) {
    for (const WindowState* window : AllWindows()) {
        if (window->refreshDue)
            limit = std::min(*window->refreshDue - Now(), limit.value_or(Duration::max()));
    }
    Pump({}, limit);
    AttendToWindows();
}

void AwaitDesktop(const std::function<bool()>& condition) {
    const QScopedValueRollback awaiting(awaitingDesktop, true);
    DesktopQuestion question;
    const QDeadlineTimer deadline(kDesktopPatience);
    // What the window manager does about one request, such as placing a window anew once its frame is
    // known, may make it another.
    for (int asked = 0; asked < kMostDesktopQuestions && !deadline.hasExpired(); ++asked) {
        question.Ask();
        while (!question.Answered() && !deadline.hasExpired())
            Pump(QEventLoop::ExcludeUserInputEvents, kDesktopPoll);
        if (question.Quiet())
            break;
    }
    // What came before the answer may still wait to be delivered, and a desktop may finish a change later.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QDeadlineTimer moment(kDesktopMoment);
    while (!condition() && !moment.hasExpired())
        Pump(QEventLoop::ExcludeUserInputEvents, kDesktopPoll);
}

bool IsAwaitingDesktop() {
    return awaitingDesktop;
}

bool IsPaused() {
    const WindowState* main = MainWindowState();
    return IsMenuOrBoxOpen() || (main && main->isMinimized());
}

void SetKeyReleaseHook(std::function<void(Key)> hook) {
    keyReleaseHook = std::move(hook);
}

}  // namespace qz::ui
