#include "stage/effect/effect_mode.h"

#include <ranges>

#include "model/key_editing.h"
#include "render/image_slots.h"
#include "render/logical_screen.h"
#include "render/primitives.h"
#include "render/screen_text.h"
#include "resources/effect_mode.h"
#include "resources/messages.h"
#include "shell/context.h"
#include "shell/default_layout.h"
#include "shell/editor_tools.h"
#include "shell/folders.h"
#include "shell/input_state.h"
#include "shell/message_boxes.h"
#include "shell/settings.h"
#include "shell/slots.h"
#include "shell/tool_dialog.h"
#include "shell/views.h"
#include "stage/effect/explosion.h"

namespace qz {
namespace {

using enum EffectControl;

constexpr Point kWarningPosition{10, -32};

struct EffectEditorState {
    Explosion explosion;
    ImageHandle sprite;
    ToolDialog parameters;
};

EffectEditorState& Editor() {
    return StateOf<EffectEditorState>();
}

void ShowParameters(ui::Dialog& dialog) {
    dialog.SetText(SHOWN_FRAMES, std::to_string(Editor().explosion.framesPerBurst));
    dialog.SetText(SHOWN_SPRITES, std::to_string(Editor().explosion.spritesPerBurst));
}

ui::DialogAction Setting(int Explosion::*parameter, EffectControl slider) {
    return [=](ui::Dialog& dialog) {
        Editor().explosion.*parameter = dialog.Value(slider);
        ShowParameters(dialog);
    };
}

void OpenParameterDialog() {
    ToolDialog& parameters = Editor().parameters;
    if (parameters.Get())
        return;
    parameters.Open(kEffectParameterDialog,
                    {.refresh = ShowParameters,
                     .commands = {{FRAMES, Setting(&Explosion::framesPerBurst, FRAMES)},
                                  {SPRITES, Setting(&Explosion::spritesPerBurst, SPRITES)}}},
                    Docked{Corner::BOTTOM_LEFT, {}, {740, 0}});
    for (const auto& [slider, most] :
         {std::pair{FRAMES, kMaxFramesPerBurst}, {SPRITES, kMaxSpritesPerBurst}}) {
        parameters.Get()->SetRange(slider, 0, most);
        parameters.Get()->SetValue(slider, most / 2);
    }
}

// Up and to the left, as far as leaves the texts in sight on a small desktop.
void PanAside() {
    const Rect centred = LogicalScreenRect(MainView().clientSize, {});
    MainView().pan = {static_cast<float>(std::clamp(kRightOfSelectors - centred.x, -160, 0)),
                      static_cast<float>(std::clamp(kWindowGap - kWarningPosition.y - centred.y, -120, 0)),
                      0.0f};
}

void EnterEffectMode() {
    constexpr int kHeadStart = 100;
    FreeAllPolyModelSlots();
    CurrentScene().effect = {};
    Tools().transform = TransformTool::MOVE;
    MainWindow().SetMenu(kEffectMenu);
    PanAside();
    const Path sprite = Folders().data / kExplosionFile;
    Succeeded(LoadImageSlot(Editor().sprite, sprite), sprite);
    Editor().explosion.framesSinceBurst = kHeadStart;
    OpenParameterDialog();
}

void LeaveEffectMode() {
    ReleaseImageSlot(Editor().sprite);
    Editor() = {};
}

void UpdateEffectFrame() {
    AdvanceExplosion(Editor().explosion);
    RequestRedrawAll();
}

void DrawEffectOverlay() {
    QueueScreenText({8, 8}, kEffectModeIsUnfinished);
    if (!Options().vsync)
        QueueScreenText(kWarningPosition, kTimingNeedsVsync);
    SetAdditiveBlend(true);
    for (const EffectParticle& particle : Editor().explosion.particles) {
        if (particle.delay == 0)
            DrawImageSlotTinted(Editor().sprite, particle.position,
                                {128, 128, 128, static_cast<uint8_t>(particle.alpha)});
    }
    SetAdditiveBlend(false);
}

// The key at the movie's frame moves; this mode has no other tool. Without a key there, nothing does.
void HandleEffectMouseMove() {
    const MouseState& mouse = Mouse();
    if (!mouse.left || mouse.middle || mouse.right)
        return;
    KeyTrack<MovieKey>& keys = CurrentScene().effect.parts[0].keys;
    const int frame = CurrentScene().moviePlayback.frame;
    const auto key = std::find_if(keys.rbegin(), keys.rend(),
                                  [frame](const MovieKey& each) { return each.frame == frame; });
    if (key != keys.rend())
        key->value.position += {static_cast<float>(mouse.delta.x), static_cast<float>(mouse.delta.y), 0.0f};
}

// The wheel is the way to a key's frame, where the mouse can move that key.
void StepToEffectKey(bool forward) {
    const KeyTrack<MovieKey>& keys = CurrentScene().effect.parts[0].keys;
    int& frame = CurrentScene().moviePlayback.frame;
    frame = forward ? FindPrevKeyFrame(keys, frame) : FindNextKeyFrame(keys, frame);
    RequestRedrawAll();
}

}  // namespace

const EditorModeController kEffectMode{
    .enter = EnterEffectMode,
    .leave = LeaveEffectMode,
    .frame = UpdateEffectFrame,
    .drawOverlay = DrawEffectOverlay,
    .mouseMove = HandleEffectMouseMove,
    .wheel = StepToEffectKey,
};

}  // namespace qz
