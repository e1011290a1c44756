#pragma once

namespace qz {

// The list of the animated document's sounds, to which a WAV file is added. Once open, it stays open in
// every mode, showing the sounds of whatever is animated.
void OpenSoundList();

}  // namespace qz
