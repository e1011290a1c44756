/*
 * Lays out the bytes of a stored settings file field by field, with version, main window and one
 * projection left to the caller.
 */
#include "shell/sample_settings.h"

#include "model/formats/sample_files.h"

namespace qz {

Bytes SampleSettings(int version, Rect mainWindow, int projection) {
    const auto view = [](Rect frame, int kind) {
        return Lay(1, frame.x, frame.y, frame.width, frame.height, kind, 3, Bytes(40));
    };
    // The Shift-JIS bytes of ソ, filled up with zeros to the fixed 256 bytes of the field.
    Bytes folder{0x83, 0x5C};
    folder.resize(256);
    return Lay(version, mainWindow.x, mainWindow.y, mainWindow.width, mainWindow.height, Bytes(32),  //
               1, 0, 0, 20, 1, 0, 0, 1, 10000,                                                       //
               3, view({}, 0), 0, view({300, 200, 210, 220}, projection),                            //
               9, Bytes(48), 77, 88, 0, 0, Bytes(80),                                                //
               folder, Bytes(256), Bytes{1, 0});
}

}  // namespace qz
