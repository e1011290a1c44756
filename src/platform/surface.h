#pragma once

namespace qz {

// The area of a view window that the device presents into. The window owns it.
struct Surface;

}  // namespace qz
