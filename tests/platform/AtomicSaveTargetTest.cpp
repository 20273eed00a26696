/*
 * Checks what WriteFileAtomically replaces when the path is a regular file or a symbolic link.
 * Each test saves "new" through WriteNew, then inspects the file system directly: permission bits
 * through stat, link targets through std::filesystem, and leftover names in the target's
 * directory. Links must remain unchanged while the file they lead to is rewritten. A link loop
 * must end in an EFileError with the links left in place.
 */
#include "common/TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Exception.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

// What an atomic save replaces: the file a symbolic link leads to, with its permission bits.

namespace fs = std::filesystem;

namespace {

void WriteNew(const std::string& path) {
    WriteFileAtomically(path, [](std::ostream& out) { return bool(out << "new"); });
}

// Masks st_mode down to the permission, setuid, setgid and sticky bits, so the file type plays no
// part in the comparison; returns 0 when stat fails, which none of the tested modes equals.
unsigned Mode(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(AtomicSaveTarget, KeepsThePermissionBitsOfTheReplacedFile) {
    TTempDir dir;
    // 0444 is included, so a file that nobody may write is still replaced and keeps its mode;
    // removing the file at the end lets the next mode start from a newly written file.
    for (unsigned mode : {0640u, 0600u, 0664u, 0444u}) {
        const std::string path = dir.Write("file.txt", "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        WriteNew(path);
        EXPECT_EQ(Mode(path), mode) << std::oct << mode;
        EXPECT_EQ(ReadFileBytes(path), "new");
        fs::remove(path);
    }
}

TEST(AtomicSaveTarget, WritesThroughSymbolicLinks) {
    TTempDir dir;
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link, what it points to
        std::string written;                                    // the file that gets "new"
    };
    const Case cases[] = {
        {"a relative link", {{"link.txt", "real/file.txt"}}, "real/file.txt"},
        {"a chain of links",
         {{"link.txt", "hop.txt"}, {"hop.txt", "real/file.txt"}},
         "real/file.txt"},
        {"an absolute link", {{"link.txt", dir.File("real/file.txt")}}, "real/file.txt"},
        {"a link to a file not there yet", {{"link.txt", "real/later.txt"}}, "real/later.txt"},
    };
    // Each case starts over: real/ is rebuilt with file.txt at 0640 and the links are recreated;
    // the error_code overloads let removing something absent pass quietly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        fs::remove_all(dir.File("real"), ec);
        dir.Write("real/file.txt", "old");
        ASSERT_EQ(chmod(dir.File("real/file.txt").c_str(), 0640), 0);
        for (const auto& [link, target] : c.links) {
            fs::remove(dir.File(link), ec);
            fs::create_symlink(target, dir.File(link));
        }
        WriteNew(dir.File("link.txt"));
        for (const auto& [link, target] : c.links) {
            EXPECT_TRUE(fs::is_symlink(dir.File(link))) << link;
            EXPECT_EQ(fs::read_symlink(dir.File(link)).string(), target);
        }
        EXPECT_EQ(ReadFileBytes(dir.File(c.written)), "new");
        // The mode is checked only where a file existed before the save; real/later.txt is created
        // by the save itself.
        if (c.written == "real/file.txt") {
            EXPECT_EQ(Mode(dir.File(c.written)), 0640u);
        }
        for (const auto& entry : fs::directory_iterator(dir.File("real")))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
    }
}

TEST(AtomicSaveTarget, ALinkLoopIsRefused) {
    TTempDir dir;
    fs::create_symlink("b", dir.File("a"));
    fs::create_symlink("a", dir.File("b"));
    try {
        WriteNew(dir.File("a"));
        ADD_FAILURE() << "no error";
    } catch (const EFileError& e) {
        EXPECT_EQ(e.Message.rfind("Cannot write file " + dir.File("a"), 0), 0u) << e.Message;
    }
    EXPECT_TRUE(fs::is_symlink(dir.File("a")));
}

} // namespace
