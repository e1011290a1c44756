#pragma once

namespace qz {

// A number from 0 up to, and without, the limit. Every run has its own sequence.
int RandomBelow(int limit);

}  // namespace qz
