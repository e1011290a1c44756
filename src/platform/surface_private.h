#pragma once

#include <QWindow>

#include "platform/surface.h"

namespace qz {

struct Surface {
    QWindow* window = nullptr;  // An OpenGL surface of the default format.
};

}  // namespace qz
