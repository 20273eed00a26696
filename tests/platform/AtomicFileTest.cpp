#include "platform/AtomicFile.h"

#include "common/FileSizeLimit.h"
#include "common/TempDir.h"
#include "platform/Exception.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// The names in the directory.
std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool WriteText(std::ostream& out, const std::string& text) {
    out << text;
    return bool(out);
}

} // namespace

TEST(AtomicFile, AFailedSaveSaysWhyAndLeavesNoTemporaryFile) {
    struct Case {
        const char* what;
        std::string existing; // a file written first, relative to the directory
        std::string target, message;
        size_t sizeLimit = 0;
    } cases[] = {
        {"no such directory", "", "missing/t.txt",
         "Cannot create file <path>: No such file or directory"},
        {"a full disk", "t.txt", "t.txt", "Cannot write file <path>: File too large", 100},
        {"a directory with files at the target's name", "t.txt/inside", "t.txt",
         "Cannot write file <path>: Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TTempDir dir;
        if (!c.existing.empty()) dir.Write(c.existing, "old");
        const std::vector<std::string> before = Names(dir.Path());
        const std::string path = dir.File(c.target);
        try {
            std::optional<TFileSizeLimit> limit;
            if (c.sizeLimit > 0) limit.emplace(c.sizeLimit);
            WriteFileAtomically(
                path, [](std::ostream& out) { return WriteText(out, std::string(1000, 'x')); });
            ADD_FAILURE() << "no error";
        } catch (const EFileError& e) {
            const size_t at = c.message.find("<path>");
            EXPECT_EQ(e.Message, c.message.substr(0, at) + path + c.message.substr(at + 6));
            EXPECT_EQ(e.Reason, c.message.substr(at + 8)) << "the reason alone";
        }
        EXPECT_EQ(Names(dir.Path()), before);
        if (!c.existing.empty()) {
            EXPECT_EQ(ReadFileBytes(dir.File(c.existing)), "old");
        }
    }
}

TEST(AtomicFile, AWriterThatFailsOrThrowsLeavesTheTargetAndNoTemporaryFile) {
    TTempDir dir;
    const std::string path = dir.Write("t.txt", "old");
    EXPECT_THROW(WriteFileAtomically(path, [](std::ostream& out) { return !WriteText(out, "x"); }),
                 EFileError);
    EXPECT_THROW(
        WriteFileAtomically(
            path, [](std::ostream&) -> bool { throw std::runtime_error("in the writer"); }),
        std::runtime_error);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"t.txt"});
    EXPECT_EQ(ReadFileBytes(path), "old");

    WriteFileAtomically(path, [](std::ostream& out) { return WriteText(out, "new"); });
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"t.txt"});
}

TEST(AtomicFile, TemporaryNamesLieBesideTheTargetAndDiffer) {
    const std::string a = TemporaryFileNameFor("/d/t.abd"), b = TemporaryFileNameFor("/d/t.abd");
    EXPECT_EQ(a.rfind("/d/t.abd.tmp", 0), 0u) << a;
    EXPECT_NE(a, b);
}

// A device file is written into, not replaced: the full device says the disk is full and
// stays a device, the null device takes anything. A private node of each when this process
// may make one (as root, where replacing /dev/full would break the system); else the
// system's, which a process that may not make nodes cannot replace either.
TEST(AtomicFile, ADeviceIsWrittenIntoAndStaysADevice) {
    TTempDir dir;
    const auto device = [&](const char* name, unsigned minor) {
        const std::string node = dir.File(name);
        return mknod(node.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0
                   ? node
                   : std::string("/dev/") + name;
    };
    const std::string full = device("full", 7), null = device("null", 3);
    try {
        WriteFileAtomically(full, [](std::ostream& out) { return WriteText(out, "x"); });
        ADD_FAILURE() << "no error";
    } catch (const EFileError& e) {
        EXPECT_EQ(e.Message, "Cannot write file " + full + ": No space left on device");
        EXPECT_EQ(e.Reason, "No space left on device");
    }
    EXPECT_NO_THROW(
        WriteFileAtomically(null, [](std::ostream& out) { return WriteText(out, "x"); }));
    for (const std::string& node : {full, null})
        EXPECT_TRUE(std::filesystem::is_character_file(node)) << node;
    EXPECT_EQ(Names(dir.Path()).size(), full == dir.File("full") ? 2u : 0u) << "no temporary file";
}

// A pipe is written into as well; one that nobody reads fails at once instead of keeping the
// save waiting, and stays a pipe.
TEST(AtomicFile, APipeWithoutAReaderFailsAtOnce) {
    TTempDir dir;
    const std::string pipe = dir.File("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    try {
        WriteFileAtomically(pipe, [](std::ostream& out) { return WriteText(out, "x"); });
        ADD_FAILURE() << "no error";
    } catch (const EFileError& e) {
        EXPECT_EQ(e.Message, "Cannot write file " + pipe + ": No such device or address");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(Names(dir.Path()).size(), 1u) << "no temporary file";
}
