/*
 * Checks that TInputFile opens only regular files. It reads a regular file to its end and reports
 * the same TFileIdentity as RegularFileIdentity, while FIFOs, pipes, devices, directories and
 * missing paths are refused.
 */
#include "platform/InputFile.h"

#include "common/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(InputFile, ReadsARegularFileAndKnowsItsIdentity) {
    TTempDir dir;
    const std::string path = dir.Write("a.txt", "hello");
    TInputFile file(path);
    ASSERT_TRUE(file.IsOpen());
    TFileIdentity identity;
    ASSERT_TRUE(RegularFileIdentity(path, identity));
    EXPECT_EQ(file.Identity(), identity);
    EXPECT_EQ(file.Identity().Size, 5u);
    char buffer[16];
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 5);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    // At the end of the file Read returns 0, whereas a file that was refused returns -1.
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0);
}

// Each of these would keep a reader waiting for ever or reading without end.
TEST(InputFile, AnythingButARegularFileIsRefusedAtOnce) {
    TTempDir dir;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"a FIFO without a writer", dir.File("fifo")},
        {"a pipe", "/proc/self/fd/" + std::to_string(pipeEnds[0])},
        {"/dev/zero", "/dev/zero"},
        {"/dev/null", "/dev/null"},
        {"a directory", dir.Path()},
        {"nothing", dir.File("missing")},
    };
    // The FIFO is made here because its path is only known once the case table is built.
    ASSERT_EQ(mkfifo(cases[0].path.c_str(), 0600), 0);
    for (const Case& c : cases) {
        TInputFile file(c.path);
        EXPECT_FALSE(file.IsOpen()) << c.what;
        char byte;
        EXPECT_EQ(file.Read(&byte, 1), -1) << c.what;
        TFileIdentity identity;
        // RegularFileIdentity must refuse the same paths.
        EXPECT_FALSE(RegularFileIdentity(c.path, identity)) << c.what;
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}
