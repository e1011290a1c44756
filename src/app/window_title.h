#pragma once

namespace qz {

// Names the document that the current mode works on in the main window's title.
void UpdateWindowTitle();

}  // namespace qz
