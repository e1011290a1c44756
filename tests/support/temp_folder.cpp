#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>

namespace qz {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quazibo 試験 XXXXXX";
    if (!mkdtemp(name.data()))
        std::abort();
    root_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    remove_all(root_, ignored);
}

Path TempFolder::Put(const Path& name, ByteSpan content) const {
    Path path = root_ / name;
    create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << AsText(content);
    return path;
}

}  // namespace qz
