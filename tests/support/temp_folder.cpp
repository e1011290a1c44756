/*
 * Gives tests a folder of their own on disk, and the number of a process that has ended with the
 * file name that belongs to it.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "base/format.h"

namespace qz {

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X in place, so the name has to be a writable string.
    std::string name = std::filesystem::temp_directory_path() / "quazibo 試験 XXXXXX";
    if (!mkdtemp(name.data()))
        std::abort();
    root_ = name;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    remove_all(root_, ignored);
}

Path TempFolder::Put(const Path& name, ByteSpan content) const {
    Path path = root_ / name;
    create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << AsText(content);
    return path;
}

pid_t EndedProcessId() {
    const pid_t ended = fork();
    if (ended < 0)
        std::abort();
    if (ended == 0)
        _exit(0);
    // Until it is waited for, an ended child still holds its number.
    if (waitpid(ended, nullptr, 0) != ended)
        std::abort();
    return ended;
}

std::string TemporaryNameOf(pid_t process) {
    return Format(".quazibo-%d-0.tmp", process);
}

}  // namespace qz
