#pragma once

#include "base/paths.h"
#include "base/result.h"

namespace qz {

// Most pictures that can't be loaded are drawn as none, without a message: what shows them is of use all the
// same. One that is damaged, too large, or that there is no memory for, is reported, as the user can do
// something about it, and would otherwise take it for one that is not there.
bool IsReportedPictureFault(const Status& loaded);

// While one lives, a picture that can't be loaded is reported once, whatever it is called: a document may
// name one file from many entries, parts and items, and by names that differ. A load within a load reports
// with the outer one.
class PictureLoad {
public:
    PictureLoad();
    PictureLoad(const PictureLoad&) = delete;
    PictureLoad& operator=(const PictureLoad&) = delete;
    ~PictureLoad();
};

// Reports a picture refused as damaged, as too large or for want of memory, and nothing else.
void ReportRefusedPicture(const Status& loaded, const Path& picture);

// Where any failure is reported: those above as such, and any other as a file that can't be opened.
void ShowPictureError(const Status& loaded, const Path& picture);

}  // namespace qz
