/*
 * Steps a brightness level and covers the viewport with black of the matching opacity.
 * SetFadeLevel replaces the whole record and so clears the step, which means that a fade is
 * started by setting the level first and the speed after it.
 */
#include "render/fade.h"

#include "render/primitives.h"
#include "render/render_state.h"

namespace qz {

void SetFadeLevel(float level) {
    Rendering().fade = {.level = level};
}

void SetFadeSpeed(float step) {
    Rendering().fade.step = step;
}

void AdvanceFade() {
    Fade& fade = Rendering().fade;
    fade.level += fade.step;
    // From 0.95, a step of 0.1 overshoots to 1.05, which is set back to 1 with the step cleared.
    if (fade.level < 0.0f || fade.level > 1.0f)
        SetFadeLevel(std::clamp(fade.level, 0.0f, 1.0f));
}

void DrawFade() {
    // Level 1 gives 0, so nothing is drawn; level 0 gives 255.
    const uint8_t darkness = 255 - TruncateToByte(Rendering().fade.level * 255);
    if (darkness > 0)
        FillViewport({0, 0, 0, darkness});
}

}  // namespace qz
