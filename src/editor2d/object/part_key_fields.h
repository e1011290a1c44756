#pragma once

#include <array>
#include <string>

#include "model/object_2d.h"

namespace qz {

// What the fields of the tool dialog hold for a part's key.
struct PartKeyTexts {
    std::string x, y, rotation, scaleX, scaleY;
    std::array<std::string, 4> color;  // R, G, B, A.
};

PartKeyTexts TextsOfPartKey(const PartState2D& key);

// The position, rotation and scale are read as numbers, anything else as 0. A colour channel changes only for
// a whole number, which is kept within 0 to 255; the flag and the image stay.
PartState2D TypeIntoPartKey(PartState2D key, const PartKeyTexts& texts);

}  // namespace qz
