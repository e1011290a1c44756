#include "base/files.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

std::string Content(const Path& path) {
    return std::string(AsText(*ReadFile(path)));
}

// Saves more than the process may write, and exits with 0 when that is reported.
[[noreturn]] void SaveBeyondTheSizeLimit(const Path& path, sighandler_t onLimit) {
    const rlimit noCore{0, 0};
    const rlimit small{1024, 1024};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, onLimit);
    _exit(SaveFile(path, Bytes(4096)) ? 1 : 0);
}

TEST(Files, OnlyRegularFilesAreRead) {
    const TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const Path& path : {folder / "pipe", folder / "missing", folder.Root(), Path("/dev/zero")})
        EXPECT_EQ(ReadFile(path).Error().fault, FileFault::CANNOT_OPEN) << path;
    EXPECT_EQ(ReadFile("").Error().fault, FileFault::NO_NAME);
}

TEST(Files, ASaveFollowsLinksAndKeepsPermissions) {
    const TempFolder folder;
    const Path file = folder.Put(std::string(255, 'a'), "old");
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    permissions(file, ownerOnly);
    create_symlink(file, folder / "link");

    ASSERT_TRUE(SaveFile(folder / "link", AsBytes("new")));
    EXPECT_EQ(Content(file), "new");
    EXPECT_EQ(status(file).permissions(), ownerOnly);
    EXPECT_TRUE(is_symlink(folder / "link"));
}

TEST(Files, TheOldFileSurvivesAFullDiskAndAKill) {
    const TempFolder folder;
    const Path file = folder.Put("work.QZP", "old");

    EXPECT_EXIT(SaveBeyondTheSizeLimit(file, SIG_IGN), testing::ExitedWithCode(0), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Root()), {}), 1) << "a temporary file was left";
    EXPECT_EXIT(SaveBeyondTheSizeLimit(file, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Content(file), "old");
}

TEST(Files, ASaveWithNowhereToGoIsReported) {
    const TempFolder folder;
    for (const Path& path : {folder / "missing/a.QZP", folder.Root(), Path("/dev/null")})
        EXPECT_EQ(SaveFile(path, AsBytes("new")).Error().fault, FileFault::CANNOT_WRITE) << path;
}

TEST(Paths, AStoredNameIsFoundAsWrittenThenIgnoringCase) {
    const TempFolder folder;
    const Path upper = folder.Put("Tex/ソ表.BMP", "");
    EXPECT_EQ(FindStoredFile(folder.Root(), "tex\\ソ表.bmp"), upper);
    const Path lower = folder.Put("Tex/ソ表.bmp", "");
    EXPECT_EQ(FindStoredFile(folder.Root(), "tex\\ソ表.bmp"), lower);
    for (const char* name : {"", "tex", "tex\\other.bmp"})
        EXPECT_EQ(FindStoredFile(folder.Root(), name), std::nullopt) << name;
}

TEST(Paths, TheExtensionFollowsTheLastDotOfTheName) {
    EXPECT_TRUE(HasExtension("a.b/model.old.Qzp", "QZP"));
    EXPECT_EQ(GetFileExtension("a.b/model"), "");
}

}  // namespace
}  // namespace qz
