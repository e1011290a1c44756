/*
 * Measures the program in two ways. Previewing runs it inside this process, where the idle pass
 * can be called directly and compared with its floor. Launched starts the built program as a child
 * process and watches it from outside, through a pixel of the screen, its processor clock and its
 * memory figures, which gives the start-up time and the cost of doing nothing.
 */
#include <csignal>
#include <fstream>
#include <memory>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "app/idle_pass.h"
#include "app/program.h"
#include "bench/budget.h"
#include "bench/floor.h"
#include "model/formats/qzp.h"
#include "platform/media/image_files.h"
#include "render/textures.h"
#include "shell/context.h"
#include "shell/model_files.h"
#include "shell/views.h"
#include "support/sample_models.h"
#include "support/temp_folder.h"

namespace qz {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

Path PutFullModel(const TempFolder& folder, Shading shading) {
    PolyModel model = WithTexture(FullModel(), "chequers.png");
    model.groups[0].shading = shading;
    // The picture goes into the same folder as the model, which names it without a folder.
    folder.Put("Data/chequers.png", media::EncodePng(Chequers()));
    return folder.Put("Data/full.QZP", *WriteQzp(model));
}

// The program in this process, with the default options and the full model.
struct Previewing {
    TempFolder folder;
    Program program{folder.Root()};

    explicit Previewing(Shading shading) {
        LoadPolyModelFile(0, PutFullModel(folder, shading));
        SetVsync(false);
        program.Step(ui::Duration::zero());
    }
};

void IdlePass(benchmark::State& state, Shading shading) {
    const Previewing previewing(shading);
    MeasureFrames(state, [] {
        // Asks for a redraw before each pass, so that the views have to be drawn every time.
        RequestRedrawAll();
        RunIdlePass();
    });
}

void IdlePassFloor(benchmark::State& state, Shading shading) {
    const Previewing previewing(shading);
    MeasureModelFloor(state, MainWindow(), *CurrentPolyModel(), PolyModelTextures(0)[1].Texture());
}

// The second argument becomes part of the name, as in IdlePass/smooth. Each shading is compared
// with a floor of the same shading.
BENCHMARK_CAPTURE(IdlePass, smooth, Shading::GOURAUD);
BENCHMARK_CAPTURE(IdlePassFloor, smooth, Shading::GOURAUD);
BENCHMARK_CAPTURE(IdlePass, curved, Shading::CURVED);
BENCHMARK_CAPTURE(IdlePassFloor, curved, Shading::CURVED);

// The built program in a process of its own, watched on the screen.
class Launched {
public:
    explicit Launched(const Path& folder) : process_(fork()) {
        if (process_ == 0) {
            // Runs in the child. The program starts with the given folder as its working
            // directory.
            if (chdir(folder.c_str()) == 0)
                execl(QUAZIBO_PROGRAM, QUAZIBO_PROGRAM, nullptr);
            // Reached only if chdir or execl failed. _exit ends the child without running the exit
            // handlers it inherited from the benchmark.
            _exit(1);
        }
    }
    // A copy would kill and wait for the same process a second time.
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;
    ~Launched() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
        // The old window may stay on the screen for a moment after its process has ended. Without
        // this wait, the next launch could take that background for its own first frame.
        std::ignore = AwaitEmptyView(false);
    }

    // Waits until the middle of the screen shows the view's background, or until it no longer does.
    bool AwaitEmptyView(bool empty) const {
        // The 2 ms between looks limit how finely the start-up can be timed.
        for (const auto end = Clock::now() + 20s; Clock::now() < end; std::this_thread::sleep_for(2ms)) {
            if (ShowsBackground() == empty)
                return true;
        }
        return false;
    }

    double ProcessorSeconds() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(process_, &clock);
        clock_gettime(clock, &time);
        // Joins whole seconds and nanoseconds: 1 s and 500,000,000 ns give 1.5.
        return time.tv_sec + time.tv_nsec * 1e-9;
    }

    double ResidentMegabytes() const {
        double pages = 0;
        // The first number in statm is the total size and the second the resident pages. Reading
        // twice into the same variable keeps the second.
        std::ifstream("/proc/" + std::to_string(process_) + "/statm") >> pages >> pages;
        return pages * getpagesize() / 1e6;
    }

private:
    bool ShowsBackground() const {
        const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(display_.get())).data;
        // Reads a single pixel of the root window, half across and two fifths down: on a screen of
        // 1920 x 1080 that is 960, 432.
        const auto request =
            xcb_get_image(display_.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen.root, screen.width_in_pixels / 2,
                          screen.height_in_pixels * 2 / 5, 1, 1, UINT32_MAX);
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> reply(
            xcb_get_image_reply(display_.get(), request, nullptr), free);
        // The background is a grey with 128 in all three channels, so their order doesn't matter.
        // The fourth byte is left out. No reply counts as no background.
        return reply && std::ranges::count(std::span(xcb_get_image_data(reply.get()), 3), 128) == 3;
    }

    // Declared before the connection, so that the fork comes first and the two processes don't
    // share one connection.
    pid_t process_;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> display_{xcb_connect(nullptr, nullptr),
                                                                          xcb_disconnect};
};

void StartUp(benchmark::State& state) {
    const TempFolder folder;
    while (state.KeepRunning()) {
        const auto start = Clock::now();
        const Launched program(folder.Root());
        if (!program.AwaitEmptyView(true))
            return state.SkipWithError("no first frame");
        // Set before the program goes out of scope, so that ending it is not part of the time.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(StartUp)->UseManualTime()->Iterations(1);

void Idle(benchmark::State& state) {
    constexpr auto kWatched = 2s;
    constexpr char kOpenTheModel[] =
        "xdotool mousemove 30 27 click 1 sleep 0.3 key Down Return sleep 1 type full.QZP && xdotool key "
        "Return";
    const TempFolder folder;
    PutFullModel(folder, Shading::GOURAUD);
    const Launched program(folder.Root());
    if (!program.AwaitEmptyView(true) || std::system(kOpenTheModel) != 0)
        return state.SkipWithError("the program did not start");
    // Also keeps the work of opening the model out of the processor time taken below.
    std::this_thread::sleep_for(1s);
    if (!program.AwaitEmptyView(false))
        return state.SkipWithError("the model did not open");

    const double before = program.ProcessorSeconds();
    while (state.KeepRunning())
        std::this_thread::sleep_for(kWatched);
    // The division takes one period of 2 s for granted, hence the single iteration. 0.06 s of
    // processor time in it gives 3 percent.
    state.counters["%"] = 100 * (program.ProcessorSeconds() - before) / kWatched.count();
    state.counters["MB"] = program.ResidentMegabytes();
}
BENCHMARK(Idle)->Iterations(1)->Repetitions(2);

const Budgets kBudgets{
    RatioBudget("Idle pass with a full model, to its floor", "IdlePass/smooth", 1.25, "IdlePassFloor/smooth"),
    RatioBudget("  with a curved group", "IdlePass/curved", 1.5, "IdlePassFloor/curved"),
    TimeBudget("Start to first frame", "StartUp", 500ms),
    FigureBudget("Idle with a full model: share of a core", "Idle", 3, "%"),
    FigureBudget("Idle with a full model: memory", "Idle", 240, "MB"),
};

}  // namespace
}  // namespace qz
