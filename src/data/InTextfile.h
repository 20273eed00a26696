#pragma once

#include "platform/BulkMemory.h"
#include "platform/InputFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A read buffer of TInTextfile: bytes that are not initialised before the file is read
/// into them, the large ones on huge pages.
using TTextReadBuffer = THugePageBuffer;

/// Reads a data file line by line and hands out the words and items of the current line,
/// skipping empty lines and ";" comments across line ends. Lines end at LF; whatever
/// precedes the LF (a CR included) is the line's text, up to its first NUL. Only a regular
/// file opens (TInputFile): a FIFO, a pipe or a device never ends or may never answer.
class TInTextfile {
public:
    /// Opens the file; `failed` tells whether that failed (also when it is no regular file).
    /// No line is read yet.
    TInTextfile(const std::string& fileName, bool& failed);
    TInTextfile(const TInTextfile&) = delete;
    TInTextfile& operator=(const TInTextfile&) = delete;
    ~TInTextfile();

    /// Reads the next line into Line (empty at the end of the file), Col := 1.
    const std::string& ReadLine();
    /// True when the file failed or its end has been met.
    bool Eof() const { return Failed || AtEnd; }
    /// The size and modification time of the file, taken when it was opened.
    const TFileIdentity& Identity() const { return Input.Identity(); }

    /// The next word of Line from Col (empty when none is left); never reads another line.
    std::string NextWord() { return std::string(NextWordView()); }
    /// The next item of Line from Col (quoted text or a word).
    std::string NextItem() { return std::string(NextItemView()); }
    /// As NextWord and NextItem, as views into Line, valid until the next ReadLine.
    std::string_view NextWordView();
    std::string_view NextItemView();
    /// The words of Line from Col up to its end or a word that begins with ";" (which is
    /// taken, too); never reads another line.
    std::vector<std::string> NextWordsToComment();

    /// Moves to the next token, reading further lines as needed; afterwards Col is on a
    /// token that does not begin with ";", or the file is exhausted and Col is one past
    /// the end of Line.
    void SkipBlanksAndComments();
    /// Col := 1, then SkipBlanksAndComments and NextWordView: the first word of the current
    /// line, or of the next line that holds a token (empty at the end of the file).
    std::string_view LineStartWord();
    /// ReadLine, then SkipBlanksAndComments and NextWordView, respectively NextItemView:
    /// the first token from the next line on (empty at the end of the file).
    std::string_view NextLineWord();
    std::string_view NextLineItem();
    /// As NextLineItem, for the many lines of the marker blocks: a line that lies whole in
    /// the read buffer is not copied into Line. `line` is the text of the line that holds
    /// the item (the last line read when there is none), valid until the file is read
    /// further; Col is the column after the item. Line holds that line again once KeepLine
    /// or any other member function but NextLineItemInPlace has been called.
    std::string_view NextLineItemInPlace(std::string_view& line);
    /// True when the line that NextLineItemInPlace gave lies in the read buffer (not in
    /// Line).
    bool LineInReadBuffer() const { return LineInBuffer; }
    /// For such a line: where its bytes in the buffer end, just past its line feed (its
    /// text may end earlier, at a NUL).
    const char* LineEndInReadBuffer() const { return Buffer->data() + BufferPos; }
    /// The read buffer that the lines in it lie in. Whoever holds it keeps them: the file
    /// goes on in another buffer.
    using TBuffer = std::shared_ptr<const TTextReadBuffer>;
    TBuffer HoldBuffer() const { return Buffer; }
    /// The buffer's identity, to tell whether a buffer held is the current one.
    const void* BufferId() const { return Buffer.get(); }
    /// Makes Line the current line's text when NextLineItemInPlace left it in the buffer.
    void KeepLine() {
        if (LineInBuffer) {
            Line.assign(BufferLine);
            LineInBuffer = false;
        }
    }

    /// Moves Col one past the next occurrence of `c` at or after Col; two past the end of
    /// Line when there is none.
    void SkipPast(char c);

    /// The current line, without its line end.
    std::string Line;
    std::string FileName;
    /// Lines read minus one.
    int32_t LineNo = -1;
    /// File offsets just before and just after the current line.
    int64_t PosBefore = -1;
    int64_t PosAfter = -1;
    /// 1-based cursor in Line.
    int32_t Col = 1;

private:
    bool Fill();
    std::string_view NextLineInPlace();
    int64_t Offset() const { return BufferStart + int64_t(BufferPos); }

    TInputFile Input;
    /// The read buffer, and earlier ones for reuse once nobody else holds them.
    std::shared_ptr<TTextReadBuffer> Buffer;
    std::vector<std::shared_ptr<TTextReadBuffer>> Spares;
    size_t BufferPos = 0;
    size_t BufferLen = 0;
    int64_t BufferStart = 0;
    bool Failed = false;
    bool AtEnd = false;
    /// The current line is BufferLine, in the buffer, and not yet in Line.
    bool LineInBuffer = false;
    std::string_view BufferLine;
    /// The offset in the buffer of its first NUL at or after BufferPos (BufferLen when there
    /// is none); NulUnknown after a Fill. Lines in the buffer need no search of their own.
    static constexpr size_t NulUnknown = SIZE_MAX;
    size_t NextNul = NulUnknown;
};
