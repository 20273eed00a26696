/*
 * Tests how TInTextfile splits files into lines and tokens, using files written to a temporary
 * directory. The token cases cover blank separators, quoted items, comments after ';', CR-LF
 * endings, NUL bytes and lines longer than the read buffer. The other cases check the line and
 * byte counters, when Eof turns true, how SkipPast and NextWord move through header lines, and
 * that a missing file is reported through the constructor's flag.
 */
#include "data/InTextfile.h"

#include "common/TempDir.h"

#include <gtest/gtest.h>

namespace {
// Every token of a file, as SkipBlanksAndComments then NextItem hand them out.
std::vector<std::string> Tokens(const std::string& path) {
    // The flag starts true, so the check below shows that the constructor clears it when the file
    // opens.
    bool failed = true;
    TInTextfile f(path, failed);
    EXPECT_FALSE(failed);
    std::vector<std::string> out;
    // The guard stops the loop after 100 tokens, so a reader that never hands back an empty item
    // fails the test instead of hanging.
    for (int guard = 0; guard < 100; ++guard) {
        f.SkipBlanksAndComments();
        std::string item = f.NextItem();
        if (item.empty()) break;
        out.push_back(item);
    }
    return out;
}
} // namespace

TEST(InTextfile, TokensAcrossLinesEndsAndComments) {
    struct Case {
        std::string content;
        std::vector<std::string> tokens;
    } cases[] = {
        {"a b\nc\n", {"a", "b", "c"}},
        {"a b\r\nc\r\n", {"a", "b", "c"}},                // files from Windows read the same
        {"a\n\n  \t\n; comment\n   ;x y\nb", {"a", "b"}}, // last line without newline
        {"\"x y\" z ; c\n", {"x y", "z"}},
        {"", {}},
        {"\n\n", {}},
        {std::string("a\0b c\nd", 7), {"a", "d"}}, // a NUL ends the line's text
        {std::string("abcdefgh ijklmnop\0q r\ns", 24), {"abcdefgh", "ijklmnop", "s"}},
        {std::string("abcdefgh\0\0\nx\0", 13), {"abcdefgh", "x"}},
        // A line longer than the read buffer, with a NUL after the buffer's end.
        {std::string(1 << 20, 'a') + " b" + std::string(1, '\0') + "c\nd",
         {std::string(1 << 20, 'a'), "b", "d"}},
    };
    TTempDir dir;
    int k = 0;
    for (const Case& c : cases) {
        // Each case gets its own file, f0.txt, f1.txt and so on, in one temporary directory.
        std::string path = dir.Write("f" + std::to_string(k++) + ".txt", c.content);
        EXPECT_EQ(Tokens(path), c.tokens) << c.content;
    }
}

TEST(InTextfile, LinesCountersAndEof) {
    TTempDir dir;
    std::string path = dir.Write("lines.txt", std::string("one\r\ntwo\nthree", 14));
    bool failed = true;
    TInTextfile f(path, failed);
    ASSERT_FALSE(failed);
    // Before the first ReadLine the line counter is -1 and the column is 1.
    EXPECT_EQ(f.LineNo, -1);
    EXPECT_EQ(f.Col, 1);
    EXPECT_EQ(f.ReadLine(), "one\r"); // the CR stays; it is a separator
    EXPECT_EQ(f.PosBefore, 0);
    // "one\r\n" is 5 bytes, so PosAfter is the offset where "two" begins.
    EXPECT_EQ(f.PosAfter, 5);
    EXPECT_FALSE(f.Eof());
    EXPECT_EQ(f.ReadLine(), "two");
    EXPECT_FALSE(f.Eof());
    EXPECT_EQ(f.ReadLine(), "three");
    EXPECT_TRUE(f.Eof());
    EXPECT_EQ(f.ReadLine(), "");
    // Starting from -1, four calls of ReadLine, the last of them past the end, leave the counter
    // at 3.
    EXPECT_EQ(f.LineNo, 3);

    std::string lf = dir.Write("lf.txt", "x\n");
    TInTextfile g(lf, failed);
    EXPECT_EQ(g.ReadLine(), "x");
    EXPECT_FALSE(g.Eof()); // the end is met only by the next read
    EXPECT_EQ(g.ReadLine(), "");
    EXPECT_TRUE(g.Eof());
}

TEST(InTextfile, HeaderKeyWithQuotedNameAndSkipPast) {
    TTempDir dir;
    std::string path = dir.Write("h.txt", "POPULATION = \"my wheat\" ; comment\nPLOIDY 4\n");
    bool failed = true;
    TInTextfile f(path, failed);
    f.ReadLine();
    f.SkipBlanksAndComments();
    EXPECT_EQ(f.NextWord(), "POPULATION");
    f.SkipPast('=');
    EXPECT_EQ(f.NextItem(), "my wheat");
    f.ReadLine();
    EXPECT_EQ(f.NextWord(), "PLOIDY");
    f.SkipPast('=');
    // "PLOIDY 4" has no '=' and is 8 bytes long, so SkipPast leaves Col at 10, past all the text,
    // and NextWord then finds nothing.
    EXPECT_EQ(f.Col, int(f.Line.size()) + 2);
    EXPECT_EQ(f.NextWord(), "");
}

TEST(InTextfile, LongLinesAcrossTheReadBuffer) {
    TTempDir dir;
    // 3 << 20 bytes in a single line make ReadLine join many buffer fills into one string.
    std::string big(3 << 20, 'x');
    std::string path = dir.Write("big.txt", big + "\nend\n");
    bool failed = true;
    TInTextfile f(path, failed);
    EXPECT_EQ(f.ReadLine().size(), big.size());
    EXPECT_EQ(f.ReadLine(), "end");
}

TEST(InTextfile, MissingFileFails) {
    TTempDir dir;
    bool failed = false;
    TInTextfile f(dir.File("none.txt"), failed);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(f.Eof());
    EXPECT_EQ(f.ReadLine(), "");
}
