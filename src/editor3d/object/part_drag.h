#pragma once

// The left drag that moves, turns or scales the current part's key at the playhead, or moves its joint.
namespace qz {

// Creates the key, for every part.
void BeginPartDrag();
void ContinuePartDrag();
void EndPartDrag();

}  // namespace qz
