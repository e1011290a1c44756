#pragma once

namespace qz {

// Brings the documents, the camera and the light up to date, and draws one of the views that wait for it.
// False when there was none, so that the loop can wait for input.
bool RunIdlePass();

}  // namespace qz
