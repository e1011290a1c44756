#pragma once

namespace qz {

// Makes the next frame time count from now. Called after whatever keeps the program waiting, so that playback
// does not jump.
void ResetFrameTimer();

// The time since the last reset, in frames of a sixtieth of a second; resets the timer.
float TakeFrameTime();

}  // namespace qz
