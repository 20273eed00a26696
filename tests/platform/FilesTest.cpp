/*
 * Checks the path-string helpers and the file-system queries of Files against real files in a
 * fresh TTempDir. The helpers cover name splitting, existence, modification times, deletion,
 * whole-file reads and the size-plus-nanosecond identity of a file.
 */
#include "platform/Files.h"

#include "common/TempDir.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(Files, PathParts) {
    // The path part keeps its trailing slash, and a bare name has an empty path.
    EXPECT_EQ(ExtractFilePath("/data/peds/wheat.txt"), "/data/peds/");
    EXPECT_EQ(ExtractFilePath("wheat.txt"), "");
    EXPECT_EQ(ExtractFileName("/data/peds/wheat.txt"), "wheat.txt");
    // Only the last dot in the file name counts, and a dot in a directory name is not an
    // extension.
    EXPECT_EQ(ExtractFileExt("/data/peds/wheat.v2.txt"), ".txt");
    EXPECT_EQ(ExtractFileExt("/data/p.eds/wheat"), "");
    EXPECT_EQ(ExtractFileBaseName("/data/peds/wheat.v2.txt"), "wheat.v2");
    EXPECT_EQ(ChangeFileExt("/d/wheat.txt", ".abd"), "/d/wheat.abd");
    // When there is no extension, ChangeFileExt appends the new one.
    EXPECT_EQ(ChangeFileExt("/d.x/wheat", ".abd"), "/d.x/wheat.abd");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/tmp"), "/tmp/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/tmp/"), "/tmp/");
    // Dot and dot-dot parts are resolved, and a relative name is joined to GetCurrentDir, which
    // ends in a delimiter.
    EXPECT_EQ(ExpandFileName("/a/b/../c/./d.txt"), "/a/c/d.txt");
    EXPECT_EQ(ExpandFileName("x.txt"), GetCurrentDir() + "x.txt");
}

TEST(Files, ExistenceTimesAndDeletion) {
    TTempDir dir;
    std::string f = dir.Write("a.txt", "x");
    EXPECT_TRUE(FileExists(f));
    EXPECT_FALSE(FileExists(dir.Path())); // a directory is not a file
    EXPECT_TRUE(DirectoryExists(dir.Path()));
    TFileTime t;
    ASSERT_TRUE(FileAge(f, t));
    // Moving the time back an hour and reading it back checks that SetFileAge and FileAge agree
    // exactly.
    TFileTime older = t - std::chrono::hours(1);
    ASSERT_TRUE(SetFileAge(f, older));
    ASSERT_TRUE(FileAge(f, t));
    EXPECT_EQ(t, older);
    EXPECT_FALSE(FileAge(dir.File("none"), t));
    EXPECT_TRUE(DeleteFile(f));
    // A second delete of the same file fails.
    EXPECT_FALSE(DeleteFile(f));
    EXPECT_FALSE(FileExists(f));
}

TEST(Files, ReadRegularFileReadsOnlyRegularFiles) {
    TTempDir dir;
    // The contents include NUL, 0xFF and CR LF, so the bytes must come back unchanged.
    const std::string file = dir.Write("a.bin", std::string("x\0\xff\r\n", 5));
    std::filesystem::create_symlink(file, dir.File("link"));
    std::filesystem::create_symlink(dir.File("missing"), dir.File("dangling"));
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
    std::string bytes;
    ASSERT_TRUE(ReadRegularFile(file, bytes));
    EXPECT_EQ(bytes, std::string("x\0\xff\r\n", 5));
    bytes.clear();
    EXPECT_TRUE(ReadRegularFile(dir.File("link"), bytes)) << "through a link";
    EXPECT_EQ(bytes.size(), 5u);
    for (const char* name : {"", "dangling", "fifo", "missing"}) {
        // Each refusal must leave the output string as it was.
        bytes = "kept";
        EXPECT_FALSE(ReadRegularFile(dir.File(name), bytes)) << name;
        EXPECT_EQ(bytes, "kept") << name;
    }
}

TEST(Files, TheIdentityOfAFileIsItsSizeAndItsTimeToTheNanosecond) {
    TTempDir dir;
    const std::string path = dir.Write("a.txt", "12345");
    TFileTime t;
    ASSERT_TRUE(FileAge(path, t));
    TFileIdentity before, after;
    ASSERT_TRUE(RegularFileIdentity(path, before));
    EXPECT_EQ(before.Size, 5u);
    // A change of a single nanosecond must show in ModifiedNs while Size stays 5, so identities
    // taken before and after differ.
    ASSERT_TRUE(SetFileAge(path, t - std::chrono::nanoseconds(1)));
    ASSERT_TRUE(RegularFileIdentity(path, after));
    EXPECT_EQ(after.Size, 5u);
    EXPECT_EQ(after.ModifiedNs, before.ModifiedNs - 1);
    // A directory or a missing path has no identity.
    EXPECT_FALSE(RegularFileIdentity(dir.Path(), after));
    EXPECT_FALSE(RegularFileIdentity(dir.File("none"), after));
}
