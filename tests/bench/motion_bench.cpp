/*
 * Times the idle pass while a full model plays its motion, and compares it with a floor measured
 * on the same model and window. Both benchmarks begin with Playing, which brings the program into
 * the motion sub-mode, loads the model from a file and starts playback.
 */
#include <benchmark/benchmark.h>

#include "app/idle_pass.h"
#include "app/mode_switch.h"
#include "app/program.h"
#include "bench/budget.h"
#include "bench/floor.h"
#include "model/formats/qzp.h"
#include "render/renderer.h"
#include "render/textures.h"
#include "shell/context.h"
#include "shell/model_files.h"
#include "shell/playback.h"
#include "shell/tool_dialog.h"
#include "shell/views.h"
#include "support/sample_models.h"
#include "support/temp_folder.h"

namespace qz {
namespace {

// The full model, whose 32 bones bend from their rest at frame 0, playing in the motion sub-mode with its
// timeline open.
PolyModel BendingModel() {
    PolyModel model = FullModel();
    for (PolyBone& bone : std::span(model.bones).subspan(1)) {
        KeyTrack<BoneKey3D>& track = bone.tracks.Edit(0);
        // The new key goes in front of the existing ones, to keep the track in order of frames.
        track.insert(track.begin(), BoneKey3D{});
    }
    return model;
}

struct Playing {
    // Declared before the program, which is built from its path, and so also removed after it.
    TempFolder folder;
    Program program{folder.Root()};

    Playing() {
        SwitchMode(MODE_3D_MODEL);
        // The sub-mode changes between leave and enter, so that enter already sees the motion
        // sub-mode.
        ControllerOf(MODE_3D_MODEL).leave();
        Mode().sub = SUBMODE_3D_MOTION;
        ControllerOf(MODE_3D_MODEL).enter();
        LoadPolyModelFile(0, folder.Put("full.QZP", *WriteQzp(BendingModel())));
        RefreshModePanels();
        SetVsync(false);
        StartPlayback();
        program.Step(ui::Duration::zero());
    }
};

void PlayMotion(benchmark::State& state) {
    const Playing playing;
    const auto bend = [] { return CurrentPolyModel()->poses[kMaxBones - 1].keyed.rotation; };
    const Quaternion rest = bend();
    MeasureFrames(state, [] {
        RequestRedrawAll();
        RequestDialogRefreshes();
        RunIdlePass();
    });
    // A stopped or motionless model would make the pass cheap and the ratio meaningless, so both
    // cases count as errors.
    if (!Mode().editorPlaying)
        state.SkipWithError("the model did not play");
    else if (bend() == rest)
        state.SkipWithError("the model did not move");
}
BENCHMARK(PlayMotion);

void PlayMotionFloor(benchmark::State& state) {
    const Playing playing;
    MeasureModelFloor(state, MainWindow(), *CurrentPolyModel(), PolyModelTextures(0)[0].Texture());
}
BENCHMARK(PlayMotionFloor);

const Budgets kBudgets{
    RatioBudget("Idle pass of the full model playing its 32 bones, timeline open, to its floor", "PlayMotion",
                1.5, "PlayMotionFloor"),
};

}  // namespace
}  // namespace qz
