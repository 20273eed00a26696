/*
 * Round-trips short, int, byte and char arrays through TBinaryfile on a temporary file. It checks
 * the exact little-endian bytes written, in-place overwriting after a seek, and that opening for
 * writing empties the file. It also shows how open and transfer failures appear in the
 * constructor's flag, in Good and in Close.
 */
#include "data/BinaryFile.h"

#include "common/TempDir.h"

#include <gtest/gtest.h>

TEST(BinaryFile, WritesLittleEndianValuesAndReadsThemBack) {
    TTempDir dir;
    const std::string path = dir.File("values.bin");
    // Set to true first, so the ASSERTs prove that the constructor clears it on success.
    bool failed = true;
    {
        TBinaryfile f(path, TBinaryMode::Write, failed);
        ASSERT_FALSE(failed);
        const int16_t shorts[] = {10001, -2};
        const int32_t ints[] = {0x01020304, -1};
        const uint8_t bytes[] = {0xFE, 7};
        f.WriteShorts(shorts, 2);
        f.WriteInts(ints, 2);
        f.WriteBytes(bytes, 2);
        f.WriteChars("ab", 2);
        // A later seek overwrites in place.
        f.SeekWrite(1);
        f.WriteBytes(bytes, 1);
        EXPECT_TRUE(f.Good());
        EXPECT_TRUE(f.Close());
    }
    // 10001 is 0x2711, written as 11 27, and -2 as FE FF; the byte written at offset 1 replaces
    // the 27. The ints follow as 04 03 02 01 and four FF bytes, then FE 07 and "ab", 16 bytes in
    // all.
    EXPECT_EQ(ReadFileBytes(path), std::string("\x11\xFE\xFE\xFF"
                                               "\x04\x03\x02\x01\xFF\xFF\xFF\xFF"
                                               "\xFE\x07"
                                               "ab",
                                               16));

    TBinaryfile f(path, TBinaryMode::Read, failed);
    ASSERT_FALSE(failed);
    int16_t shorts[2] = {};
    f.ReadShorts(shorts, 2);
    // The overwritten first short now reads back from the bytes 11 FE.
    EXPECT_EQ(shorts[0], int16_t(0xFE11));
    EXPECT_EQ(shorts[1], -2);
    // Offset 12 skips the 4 bytes of shorts and the 8 bytes of ints, landing on the bytes FE 07.
    f.SeekRead(12);
    uint8_t bytes[2] = {};
    char chars[2] = {};
    f.ReadBytes(bytes, 2);
    f.ReadChars(chars, 2);
    EXPECT_EQ(bytes[0], 0xFE);
    EXPECT_EQ(bytes[1], 7);
    EXPECT_EQ(std::string(chars, 2), "ab");
    EXPECT_TRUE(f.Good());
    // Reading past the end fails the stream; later transfers do nothing.
    f.ReadBytes(bytes, 1);
    EXPECT_FALSE(f.Good());
    // Close also reports the earlier failed read.
    EXPECT_FALSE(f.Close());
}

TEST(BinaryFile, WritingEmptiesAnExistingFile) {
    TTempDir dir;
    const std::string path = dir.Write("old.bin", "old content");
    bool failed = true;
    TBinaryfile f(path, TBinaryMode::Write, failed);
    ASSERT_FALSE(failed);
    f.WriteChars("x", 1);
    EXPECT_TRUE(f.Close());
    // Of the eleven-byte old content nothing remains; only the new byte is left.
    EXPECT_EQ(ReadFileBytes(path), "x");
}

TEST(BinaryFile, OpeningFailsOnMissingFilesAndDirectories) {
    TTempDir dir;
    bool failed = false;
    TBinaryfile missing(dir.File("none.bin"), TBinaryMode::Read, failed);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(missing.Good());
    failed = false;
    TBinaryfile inMissingDir(dir.File("no/such/dir.bin"), TBinaryMode::Write, failed);
    EXPECT_TRUE(failed);
    failed = false;
    // A directory cannot be opened as a file for writing.
    TBinaryfile onDirectory(dir.Path(), TBinaryMode::Write, failed);
    EXPECT_TRUE(failed);
    // A failed stream transfers nothing and reports so.
    uint8_t byte = 9;
    missing.ReadBytes(&byte, 1);
    EXPECT_EQ(byte, 9);
    EXPECT_FALSE(inMissingDir.Close());
}
