#pragma once

namespace qz {

// At level 0 the frame is black, at 1 it is as drawn.
struct Fade {
    float level = 1.0f;
    float step = 0.0f;
};

// Also stops a fade that is running.
void SetFadeLevel(float level);
void SetFadeSpeed(float step);

// Takes one step, once in each idle pass. The fade stops at either end.
void AdvanceFade();

// Darkens all that has been drawn.
void DrawFade();

}  // namespace qz
