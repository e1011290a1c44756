#pragma once

#include "base/bytes.h"
#include "base/geometry.h"

namespace qz {

// Every option is the opposite of its default, and view 2 is a Side view.
Bytes SampleSettings(int version = 2003041, Rect mainWindow = {10, 20, 800, 648}, int projection = 3);

}  // namespace qz
