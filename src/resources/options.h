/*
 * Gives the option dialog's controls their ids and declares the template that lays them out.
 */
#pragma once

#include "platform/ui/dialog_template.h"

namespace qz {

enum class OptionControl {
    ANTIALIAS,
    LIGHT,
    GRID,
    PLANAR_SHADOW,
    STENCIL_SHADOW,
    EDITED_VIEW_ONLY,
    VSYNC,
    CPU_OCCUPY,
    TOON,
    POLYGON_LIMIT,
    CLOSE,
};
extern const ui::DialogTemplate kOptionDialog;

}  // namespace qz
