/*
 * Runs one Program until it quits, or returns -1 if it never started.
 */
#include "app/program.h"

int main() {
    // With an error code, a failed lookup gives an empty path instead of throwing.
    std::error_code noFolder;
    const qz::Program program(std::filesystem::current_path(noFolder));
    if (!program.Started())
        return -1;
    while (program.IsRunning())
        program.Step();
    return 0;
}
