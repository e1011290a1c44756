#pragma once

namespace qz {

// What the main window's menus ask of the shell. A mode's own commands have an enum of their own.
enum class Command {
    EXIT,
    OPEN_DOWNLOAD_PAGE,
    OPEN_OPTIONS,
    ADD_VIEW,

    NEW_POLY_MODEL,
    OPEN_ANY_MODEL,
    OPEN_QZP,
    SAVE_QZP,
    OPEN_QZM,
    SAVE_QZM,
    IMPORT_DXF,
    IMPORT_LWO,
    IMPORT_MQO,
    IMPORT_MX,
    IMPORT_ROK,
    IMPORT_X,
    EXPORT_LWO,
    EXPORT_MX,
    EXPORT_X,

    OPEN_QZO,
    SAVE_QZO,
    NEW_BONE_MODEL_2D,
    OPEN_QZB,
    SAVE_QZB,
    NEW_OBJECT_2D,
    OPEN_QZA,
    SAVE_QZA,
    OPEN_QZC,
    SAVE_QZC,
    LOAD_COLLISION_MESH,
    LOAD_BACKGROUND_MODEL,
    OPEN_QZV,
    SAVE_QZV,
};

}  // namespace qz
