#include <benchmark/benchmark.h>

#include "app/idle_pass.h"
#include "app/mode_switch.h"
#include "app/program.h"
#include "bench/budget.h"
#include "bench/floor.h"
#include "model/formats/qzp.h"
#include "render/camera.h"
#include "render/device_types.h"
#include "render/primitives.h"
#include "render/renderer.h"
#include "render/textures.h"
#include "shell/context.h"
#include "shell/model_files.h"
#include "shell/picking.h"
#include "shell/playback.h"
#include "shell/undo.h"
#include "shell/view_drawing.h"
#include "shell/view_fit.h"
#include "shell/views.h"
#include "support/live_heap.h"
#include "support/sample_models.h"
#include "support/temp_folder.h"

namespace qz {
namespace {

using namespace std::chrono_literals;

// The cursor over the middle of the full model, which fills a view of 1024 x 768.
void Pick(benchmark::State& state) {
    const PolyModel model = FullModel();
    const Projector project({.eye = {0.0f, 0.0f, -120.0f}}, {1024, 768});
    const Vec2 cursor{512.0f, 384.0f};
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(FindFaceAt(model, project, cursor));
        benchmark::DoNotOptimize(FindNearestVertex(model, project, cursor));
    }
}
BENCHMARK(Pick);

// The 3D editor with the full model in the modelling sub-mode.
struct Modelling {
    TempFolder folder;
    Program program{folder.Root()};

    Modelling() {
        SwitchMode(MODE_3D_MODEL);
        ControllerOf(MODE_3D_MODEL).leave();
        Mode().sub = SUBMODE_3D_MODELING;
        ControllerOf(MODE_3D_MODEL).enter();
        LoadPolyModelFile(0, folder.Put("full.QZP", *WriteQzp(FullModel())));
    }
};

// What the history holds once it is full: ten steps of a full model, each after an edit.
void UndoHistory(benchmark::State& state) {
    const Modelling modelling;
    while (state.KeepRunning()) {
        ResetUndoHistory();
        BeginUndoHistory("start");
        const size_t before = LiveHeapBytes();
        for (int step = 0; step < kMaxUndoSteps + 2; ++step) {
            CurrentPolyModel()->positions[step].x += 1.0f;
            PushUndoStep("step");
        }
        state.counters["MB"] = static_cast<double>(LiveHeapBytes() - before) / 1e6;
    }
}
BENCHMARK(UndoHistory)->Iterations(1);

constexpr int kFront = 1;

// The full model framed in the Front view of the default layout.
struct FrontView : Modelling {
    FrontView() {
        FitAllViews();
        SetVsync(false);
    }
};

void DrawFrontView(benchmark::State& state) {
    const FrontView front;
    MeasureFrames(state, [] { DrawView(kFront); });
}
BENCHMARK(DrawFrontView);

// The edges that the overlay draws, one line for each side of each face.
void DrawFrontViewFloor(benchmark::State& state) {
    const FrontView front;
    const View& view = Views().views[kFront];
    const PolyModel& model = *CurrentPolyModel();
    const auto vertexAt = [&](const PolyFaceCorner& corner) {
        const Point point = OrthoToScreen(view, model.positions[corner.vertex]);
        return gpu::Vertex{.position = ToDevice(Vec3{float(point.x), float(point.y), 0}), .color = kWhite};
    };
    std::vector<gpu::Vertex> lines;
    for (const PolyFace& face : model.faces) {
        for (int corner = 0; face.live && corner < face.cornerCount; ++corner) {
            lines.push_back(vertexAt(face.corners[corner]));
            lines.push_back(vertexAt(face.corners[(corner + 1) % face.cornerCount]));
        }
    }
    MeasureFloor(state, *WindowOfView(kFront), {.space = gpu::Space::SCREEN}, gpu::Primitive::LINES, lines);
}
BENCHMARK(DrawFrontViewFloor);

// The full model flattened onto the logical screen and bound half to the root and half to a bone that turns
// through the motion.
BoneModel2D BentFlatModel() {
    const PolyModel source = WithTexture(FullModel(), "");
    BoneModel2D model;
    static_cast<Mesh&>(model) = source;
    for (const Vec3 position : source.positions)
        model.positions.push_back({std::trunc(24 * position.x), std::trunc(240 - 24 * position.y)});
    model.weights.assign(model.positions.size(),
                         {.boneA = 1, .boneB = 0, .weight = 0.5f, .automatic = false});
    model.bones[1].rest.position = {0, 240};
    KeyTrack<Keyframe<Transform2D>>& track = model.bones[1].tracks.Edit(0);
    track = {{.frame = 0}, {.frame = 30, .value = {.rotation = 30}}};
    return model;
}

// The 2D editor's motion sub-mode playing that motion with its dialogs open: each frame poses the bones,
// skins the model, draws it and repaints the timeline as often as the loop does.
struct Playing2D {
    TempFolder folder;
    Program program{folder.Root()};

    Playing2D() {
        SwitchMode(MODE_2D_MODEL);
        ControllerOf(MODE_2D_MODEL).leave();
        Mode().sub = SUBMODE_2D_MOTION;
        ControllerOf(MODE_2D_MODEL).enter();
        *CurrentBoneModel2D() = BentFlatModel();
        CurrentBoneModel2D()->inUse = true;
        BoneModel2DTextures(0)[1].picture = std::make_shared<DevicePicture>(
            DevicePicture{gpu::Texture(Chequers(), gpu::Texture::Levels::MIPMAPS)});
        StartPlayback();
        SetVsync(false);
    }
};

void PlayBoneModel2D(benchmark::State& state) {
    const Playing2D playing;
    MeasureFrames(state, [] {
        ui::ProcessEvents();
        RunIdlePass();
    });
}
BENCHMARK(PlayBoneModel2D);

const Budgets kBudgets{
    RatioBudget("A 2D model of 10,000 quads playing in its editor, to the floor of its triangles",
                "PlayBoneModel2D", 1.5, "DrawFlatModelFloor"),
    RatioBudget("The Front view of a full model with its overlay, to the floor of its lines", "DrawFrontView",
                1.25, "DrawFrontViewFloor"),
    TimeBudget("Pick a face and a vertex of a full model", "Pick", 2ms),
    FigureBudget("A full history of ten steps of a full model", "UndoHistory", 45, "MB"),
};

}  // namespace
}  // namespace qz
