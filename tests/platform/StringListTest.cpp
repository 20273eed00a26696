/*
 * Checks the string-list helpers. SplitLines cuts text at each LF and drops a CR only when it
 * stands just before that LF. Saving writes every line followed by CR LF. A stream that fails part
 * way makes SaveStringList return false, and a file save that cannot finish raises EFileError and
 * leaves the old file's bytes as they were.
 */
#include "platform/StringList.h"

#include "common/FailingStream.h"
#include "common/TempDir.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

TEST(StringList, SplitsAtLfAndDropsTheCrBeforeIt) {
    struct Case {
        std::string text;
        TStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\rb\n", {"a\rb"}}, // a lone CR is not a line end
        {"\r\n", {""}},
    };
    // A trailing LF adds no empty last line, so "a\n" gives one line while "\r\n" gives one empty
    // line.
    for (const Case& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(StringList, SavesWithCrLfAndReadsBack) {
    TTempDir dir;
    std::string path = dir.File("lines.txt");
    SaveStringListToFile(path, {"one", "", "two\tthree"});
    // The last line gets CR LF too, and the empty middle line becomes a bare CR LF pair.
    EXPECT_EQ(ReadFileBytes(path), "one\r\n\r\ntwo\tthree\r\n");
    EXPECT_EQ(LoadStringListFromFile(path), (TStringList{"one", "", "two\tthree"}));
}

TEST(StringList, AFailingStreamIsReported) {
    TFailingStream out(5);
    EXPECT_FALSE(SaveStringList(out, {"abc", "def"}));
    std::ostringstream ok;
    // The same lines succeed on a working stream, so the false above comes from the stream and not
    // from the lines.
    EXPECT_TRUE(SaveStringList(ok, {"abc", "def"}));
}

TEST(StringList, AFailedSaveKeepsTheOldFile) {
    TTempDir dir;
    std::string path = dir.Write("keep.txt", "old\r\n");
    // A directory in place of the temporary file's directory cannot take the new file.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0500), 0);
    bool raised = false;
    try {
        SaveStringListToFile(path, {"new"});
    } catch (const EFileError&) {
        raised = true;
    }
    // Write permission is given back before any check, whatever the save did.
    chmod(dir.Path().c_str(), 0700);
    if (geteuid() != 0) { // root may write anyway
        EXPECT_TRUE(raised);
        EXPECT_EQ(ReadFileBytes(path), "old\r\n");
    }
    // Loading a file that does not exist raises EFileError rather than giving an empty list.
    EXPECT_THROW(LoadStringListFromFile(dir.File("missing.txt")), EFileError);
}
