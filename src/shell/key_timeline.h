#pragma once

#include "shell/dialog_place.h"

namespace qz {

// Shows the keys of the animated document, a row for each bone or part. The left button selects and scrubs,
// the middle one moves the key at the playhead, and the right one pans.
void OpenKeyTimeline(const DialogPlace& place);
void CloseKeyTimeline();

}  // namespace qz
