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
