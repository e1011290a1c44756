/*
 * Checks reading, saving and finding files against a real file system, in a fresh TempFolder for
 * each test that writes. The save tests run SaveFile in child processes that hit a size limit or
 * are killed, and the parent then looks at what remains in the folder. A target must hold either
 * its old or its new content, and temporaries must go without touching those of a running process.
 * The last tests cover how stored names are matched to files.
 */
#include "base/files.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "base/format.h"
#include "support/temp_folder.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

std::string Content(const Path& path) {
    return std::string(AsText(*ReadFile(path)));
}

// Saves more than the process may write, and exits with 0 when that is reported.
[[noreturn]] void SaveBeyondTheSizeLimit(const Path& path, sighandler_t onLimit) {
    // SIGXFSZ dumps core by default, so a core size of 0 keeps the killed child from writing one.
    const rlimit noCore{0, 0};
    const rlimit small{1024, 1024};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, onLimit);
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // process. 4096 bytes exceed the limit of 1024, so SaveFile has to report failure.
    _exit(SaveFile(path, Bytes(4096)) ? 1 : 0);
}

TEST(Files, OnlyRegularFilesAreRead) {
    const TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // Opening a pipe to read can block until a writer comes, and /dev/zero never ends, so a reader
    // that didn't check the file type could hang here.
    for (const Path& path : {folder / "pipe", folder / "missing", folder.Root(), Path("/dev/zero")})
        EXPECT_EQ(ReadFile(path).Error().fault, FileFault::CANNOT_OPEN) << path;
    EXPECT_EQ(ReadFile("").Error().fault, FileFault::NO_NAME);
}

TEST(Files, ASaveFollowsLinksAndKeepsPermissions) {
    const TempFolder folder;
    // 255 bytes is the usual longest file name on Linux, so a temporary name built by adding to
    // the target's name would be too long.
    const Path file = folder.Put(std::string(255, 'a'), "old");
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    permissions(file, ownerOnly);
    create_symlink(file, folder / "link");

    ASSERT_TRUE(SaveFile(folder / "link", AsBytes("new")));
    EXPECT_EQ(Content(file), "new");
    EXPECT_EQ(status(file).permissions(), ownerOnly);
    // Renaming a new file onto the link's own path would replace the link, so the save has to
    // resolve it first.
    EXPECT_TRUE(is_symlink(folder / "link"));
}

TEST(Files, TheOldFileSurvivesAFullDiskAndAKill) {
    const TempFolder folder;
    const Path file = folder.Put("work.QZP", "old");

    // With the signal ignored, the write beyond the limit fails with an error instead of ending
    // the child. The limits are set in the child of the death test, so this process keeps its own.
    EXPECT_EXIT(SaveBeyondTheSizeLimit(file, SIG_IGN), testing::ExitedWithCode(0), "");
    // Counted before the next step, as a process killed there gets no chance to clean up.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Root()), {}), 1) << "a temporary file was left";
    EXPECT_EXIT(SaveBeyondTheSizeLimit(file, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Content(file), "old");
}

// Saves the content again and again until it is killed.
[[noreturn]] void SaveForever(const Path& path, const Bytes& content) {
    for (;;)
        std::ignore = SaveFile(path, content);
}

TEST(Files, ASaveKilledAnywhereLeavesTheOldFileOrTheNewAndNothingOnceTheNextSaveStarts) {
    const TempFolder folder;
    const Bytes old(1 << 20, 'o');
    const Bytes saved(1 << 20, 'n');
    const Path file = folder.Put("work.QZP", old);
    // The fixed seed repeats the same delays in each run, from 0 up to 19,999 microseconds, to
    // spread the kills over different stages of a save.
    std::mt19937 random(18);
    // The counter hides the function of the same name, which is why the signal is sent with
    // ::kill.
    for (int kill = 0; kill < 100; ++kill) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            SaveForever(file, saved);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(saver, SIGKILL);
        int status = 0;
        // Only after this wait is the child certain to have stopped writing, and its process id no
        // longer belongs to a zombie. Reading or cleaning up earlier would race with it.
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status));
        const Bytes content = *ReadFile(file);
        ASSERT_TRUE(content == old || content == saved) << "after kill " << kill;

        RemoveStaleTemporaries(folder.Root());
        ASSERT_EQ(std::distance(fs::directory_iterator(folder.Root()), {}), 1) << "after kill " << kill;
    }
}

TEST(Files, OnlyTheTemporariesOfSavesThatAreNoLongerRunningAreRemoved) {
    const TempFolder folder;
    // One name belongs to a process that has ended, the other to this test's parent, which is a
    // different process from the one saving.
    const std::string ofGone = TemporaryNameOf(EndedProcessId());
    const std::string running = TemporaryNameOf(getppid());
    for (const std::string& name : {ofGone, running, std::string(".quazibo-x-0.tmp"), std::string("a.tmp")})
        folder.Put(name, "part of a save");

    // No cleanup is called here: the save itself has to remove the stale file.
    ASSERT_TRUE(SaveFile(folder / "a.QZP", AsBytes("new")));
    EXPECT_FALSE(exists(folder / ofGone));
    for (const std::string& name : {running, std::string(".quazibo-x-0.tmp"), std::string("a.tmp")})
        EXPECT_TRUE(exists(folder / name)) << name;
}

TEST(Files, ASaveWithNowhereToGoIsReported) {
    const TempFolder folder;
    // The folder of the first path doesn't exist, the second is a folder itself, and /dev/null
    // would accept the bytes and lose them.
    for (const Path& path : {folder / "missing/a.QZP", folder.Root(), Path("/dev/null")})
        EXPECT_EQ(SaveFile(path, AsBytes("new")).Error().fault, FileFault::CANNOT_WRITE) << path;
}

TEST(Paths, AStoredNameIsFoundAsWrittenThenIgnoringCase) {
    const TempFolder folder;
    const Path upper = folder.Put("Tex/ソ表.BMP", "");
    // Only the upper-case file exists yet, so it is found by ignoring case. Once the lower-case
    // one is beside it, the exact spelling wins.
    EXPECT_EQ(FindStoredFile(folder.Root(), "tex\\ソ表.bmp"), upper);
    const Path lower = folder.Put("Tex/ソ表.bmp", "");
    EXPECT_EQ(FindStoredFile(folder.Root(), "tex\\ソ表.bmp"), lower);
    // An empty name and the name of a folder find nothing, just like a missing file.
    for (const char* name : {"", "tex", "tex\\other.bmp"})
        EXPECT_EQ(FindStoredFile(folder.Root(), name), std::nullopt) << name;
}

TEST(Paths, TheExtensionFollowsTheLastDotOfTheName) {
    EXPECT_TRUE(HasExtension("a.b/model.old.Qzp", "QZP"));
    EXPECT_EQ(GetFileExtension("a.b/model"), "");
}

}  // namespace
}  // namespace qz
