#pragma once

#include "base/bytes.h"

namespace qz {

// A script that walks the character about with the arrow keys. It expects to be run with the Data folder.
Bytes MakeExampleScript();

}  // namespace qz
