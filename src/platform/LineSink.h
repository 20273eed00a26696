#pragma once

#include <ostream>
#include <string_view>

/// Writes text lines to a stream, each followed by CR LF, the line end of the program's
/// text files. Writers that produce large files stream their lines through it instead of
/// collecting them first.
class TLineSink {
public:
    explicit TLineSink(std::ostream& out) : Out(out) {}

    /// Writes `text` and CR LF; does nothing once the stream has failed.
    void Line(std::string_view text) {
        if (!Out) return;
        Out.write(text.data(), std::streamsize(text.size()));
        Out.write("\r\n", 2);
    }
    /// True while every line so far went through.
    bool Good() const { return bool(Out); }

private:
    std::ostream& Out;
};
