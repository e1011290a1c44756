#include <benchmark/benchmark.h>

#include "app/mode_switch.h"
#include "app/program.h"
#include "bench/budget.h"
#include "model/formats/qzp.h"
#include "model/formats/qzv.h"
#include "resources/movie.h"
#include "shell/context.h"
#include "shell/document_files.h"
#include "stage/movie/movie_editor.h"
#include "stage/movie/movie_playback.h"
#include "support/sample_models.h"
#include "support/temp_folder.h"
#include "support/ui/driver.h"

namespace qz {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMovieFrames = 180;
constexpr double kMovieSeconds = 3.0;

// The movie editor with a movie of one model, which the camera passes by.
struct MovieEditing {
    TempFolder folder;
    Program program{folder.Root()};

    MovieEditing(bool vsync, const PolyModel& model) {
        SwitchMode(MODE_MOVIE);
        folder.Put("full.QZP", *WriteQzp(model));
        MovieDocument movie;
        movie.length = kMovieFrames;
        movie.items.push_back({.kind = MOVIE_ITEM_QZP, .fileName = "full.QZP"});
        movie.items[1].keys.push_back(
            {kMovieFrames, 0, {.position = {30.0f, 15.0f, 0.0f}, .cameraTarget = {0.0f, 10.0f, 0.0f}}});
        LoadQzvFile(folder.Put("movie.QZV", *WriteQzv(movie)));
        RefreshMovieDialogs();
        program.Step(ui::Duration::zero());
        ui::Dialog& timeline = *MovieEditor().timeline.Get();
        timeline.SetText(MovieTimelineControl::RANGE_START, "0");
        timeline.SetText(MovieTimelineControl::RANGE_END, std::to_string(kMovieFrames));
        SetVsync(vsync);
    }

    // The whole play range, until playback has stopped.
    double Seconds(const std::function<void()>& start) const {
        const auto from = Clock::now();
        start();
        while (IsMoviePlaying())
            program.Step(ui::Duration::zero());
        return std::chrono::duration<double>(Clock::now() - from).count();
    }
};

// Movies are timed by presents, which are paced to 60 a second with vertical sync on. This measures the
// pacing, and so the frames are drawn in much less than their time: on the software renderer a full model
// takes more.
void PlayMoviePaced(benchmark::State& state) {
    const MovieEditing editing(true, SquareModel({0.0f, 10.0f, 0.0f}, 10.0f));
    double seconds = 0.0;
    while (state.KeepRunning()) {
        seconds = editing.Seconds([] { PlayMovie(0, kMovieFrames, false); });
        state.SetIterationTime(seconds);
    }
    state.counters["% off"] = 100.0 * std::abs(seconds - kMovieSeconds) / kMovieSeconds;
}
BENCHMARK(PlayMoviePaced)->UseManualTime()->Iterations(1)->Repetitions(3);

void PlayMovieUnpaced(benchmark::State& state) {
    const MovieEditing editing(false, FullModel());
    while (state.KeepRunning())
        state.SetIterationTime(editing.Seconds([] { PlayMovie(0, kMovieFrames, false); }));
}
BENCHMARK(PlayMovieUnpaced)->UseManualTime()->Iterations(1);

void RecordMovieUncompressed(benchmark::State& state) {
    const MovieEditing editing(false, FullModel());
    ui::driver::Boxes boxes;
    while (state.KeepRunning()) {
        boxes.AnswerCompression({media::Compressor::NONE});
        state.SetIterationTime(editing.Seconds([] { RecordMovie(1); }));
    }
}
BENCHMARK(RecordMovieUncompressed)->UseManualTime()->Iterations(1);

const Budgets kBudgets{
    FigureBudget("A movie's 180 frames with vertical sync: off 3 s by", "PlayMoviePaced", 3, "% off"),
    RatioBudget("Recording a movie uncompressed, to playing it", "RecordMovieUncompressed", 1.5,
                "PlayMovieUnpaced"),
};

}  // namespace
}  // namespace qz
