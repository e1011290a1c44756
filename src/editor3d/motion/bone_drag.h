#pragma once

// The left drag that moves, turns or scales the selected bone's key at the playhead.
namespace qz {

// Creates that key.
void BeginBoneDrag();
void ContinueBoneDrag();
void EndBoneDrag();

}  // namespace qz
