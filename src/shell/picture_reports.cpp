#include "shell/picture_reports.h"

#include <set>
#include <variant>

#include "base/files.h"
#include "shell/message_boxes.h"
#include "shell/module_state.h"

namespace qz {
namespace {

// A file by what it is: links and names that differ come to the same one. A file that is not there is known
// by its path, made whole.
using PictureFile = std::variant<std::pair<uint64_t, uint64_t>, Path>;

PictureFile PictureFileOf(const Path& path) {
    if (const std::optional<FileIdentity> identity = IdentifyFile(path))
        return std::pair(identity->device, identity->inode);
    std::error_code unresolved;
    const Path whole = weakly_canonical(path, unresolved);
    return unresolved ? path.lexically_normal() : whole;
}

struct PictureReports {
    int loads = 0;  // Those that are running, one within another.
    std::set<PictureFile> reported;
};

PictureReports& Reports() {
    return StateOf<PictureReports>();
}

void Report(const FileError& error, const Path& picture) {
    if (Reports().loads > 0 && !Reports().reported.insert(PictureFileOf(picture)).second)
        return;
    ShowFileError(error, picture);
}

}  // namespace

bool IsReportedPictureFault(const Status& loaded) {
    using enum FileFault;
    if (loaded)
        return false;
    const FileFault fault = loaded.Error().fault;
    return fault == DAMAGED || fault == PICTURE_TOO_LARGE || fault == OVER_PICTURE_BUDGET ||
           fault == OUT_OF_MEMORY;
}

PictureLoad::PictureLoad() {
    ++Reports().loads;
}

PictureLoad::~PictureLoad() {
    if (--Reports().loads == 0)
        Reports().reported.clear();
}

void ReportRefusedPicture(const Status& loaded, const Path& picture) {
    if (IsReportedPictureFault(loaded))
        Report(loaded.Error(), picture);
}

void ShowPictureError(const Status& loaded, const Path& picture) {
    if (!loaded)
        Report(IsReportedPictureFault(loaded) ? loaded.Error() : FileError{FileFault::CANNOT_OPEN}, picture);
}

}  // namespace qz
