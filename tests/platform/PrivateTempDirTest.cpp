/*
 * Checks PrivateTempDir and RemovePrivateTempDirIfEmpty. PrivateTempDir makes a directory under a
 * base path and returns it with a trailing slash; RemovePrivateTempDirIfEmpty removes it at the
 * end only when it is empty. A later call reuses the directory while it is still owner-only and
 * not replaced by a link, and otherwise makes a new one. Each test finishes with
 * RemovePrivateTempDirIfEmpty so that no directory carries over to the next test.
 */
#include "platform/PrivateTempDir.h"

#include "common/TempDir.h"
#include "platform/Exception.h"
#include "platform/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(PrivateTempDir, IsMadeOnceAndOnlyItsUserMayEnterIt) {
    TTempDir base;
    const std::string dir = PrivateTempDir(base.Path());
    EXPECT_EQ(PrivateTempDir(base.Path()), dir) << "made once";
    // rfind at position 0 is a starts-with check on the name prefix.
    EXPECT_EQ(dir.rfind(base.Path() + "arbolux-", 0), 0u) << dir;
    EXPECT_EQ(dir.back(), '/');
    struct stat st {};
    ASSERT_EQ(lstat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mode must be exactly 0700 and the owner the effective user.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());
    RemovePrivateTempDirIfEmpty();
    EXPECT_FALSE(fs::exists(dir)) << "an empty one is removed at the end";
}

TEST(PrivateTempDir, OneThatIsNoLongerPrivateIsNotUsedAgain) {
    TTempDir base;
    const std::string first = PrivateTempDir(base.Path());
    // Opening the directory to everyone makes the next call make a different directory.
    fs::permissions(first, fs::perms::all);
    const std::string second = PrivateTempDir(base.Path());
    EXPECT_NE(second, first);

    // Replaced by a link to another private directory: not followed.
    fs::permissions(first, fs::perms::owner_all, fs::perm_options::replace);
    fs::remove(second);
    // The trailing slash makes parent_path the directory itself, so the link replaces second,
    // pointing at first, which is owner-only again.
    fs::create_directory_symlink(first, fs::path(second).parent_path());
    const std::string third = PrivateTempDir(base.Path());
    // The link is refused even though it leads to a private directory.
    EXPECT_NE(third, second);
    fs::remove(fs::path(second).parent_path());
    RemovePrivateTempDirIfEmpty();
}

TEST(PrivateTempDir, OneHoldingFilesIsKeptAtTheEnd) {
    TTempDir base;
    const std::string dir = PrivateTempDir(base.Path());
    WriteFileBytes(dir + "kept.abx", "x");
    RemovePrivateTempDirIfEmpty();
    EXPECT_TRUE(FileExists(dir + "kept.abx"));
    // A directory that was kept is not used again after the end.
    EXPECT_NE(PrivateTempDir(base.Path()), dir) << "a new one after the end";
    RemovePrivateTempDirIfEmpty();
}

TEST(PrivateTempDir, ABaseThatCannotHoldOneIsSaid) {
    TTempDir base;
    const std::string file = base.Write("not-a-dir", "x");
    try {
        PrivateTempDir(file + "/");
        FAIL() << "no directory can be made there";
    } catch (const EFileError& e) {
        // The message starts with the base as given, slash included, followed by the system's
        // reason.
        EXPECT_EQ(std::string(e.what()).rfind(
                      "Cannot create a temporary directory in " + file + "/: ", 0),
                  0u)
            << e.what();
    }
}

} // namespace
