#pragma once

// Playing the animated document's motion in a loop.
namespace qz {

// From frame 0. Stopping goes back to the frame that was showing before.
void StartPlayback();
void StopPlayback();
void TogglePlayback();

// For each idle pass.
void TickPlayback(float frameTime);

}  // namespace qz
