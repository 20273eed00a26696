#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include <QFont>
#include <QFontMetrics>

/// Pixel widths of names in one font, as QFontMetrics::horizontalAdvance gives them for the
/// names' shown text. A data file's names are mostly a few letters and a number ("I473",
/// "BC2-118"), and most digits of a font shape alike: two digits that have the same advance
/// and, beside every printable ASCII character on either side, the same pair width, may
/// stand for each other in any text without changing its width. So each digit of a name
/// is replaced by the first digit that shapes like it, and names that differ only in such
/// digits are measured once. Names without digits are each measured.
class TNameWidths {
public:
    explicit TNameWidths(const QFont& font);

    /// The width of the program text `name` (bytes shown as UTF-8 when valid, else as
    /// Windows-1252).
    int Width(const std::string& name);
    /// The digit that stands for `digit` ('0' to '9') in the names measured.
    char DigitStandIn(char digit) const { return StandIn[size_t(digit - '0')]; }

private:
    int Measure(const std::string& name) const;

    QFontMetrics Metrics;
    std::array<char, 10> StandIn;
    /// Widths by name with its digits replaced; emptied when it grows large, so that names
    /// which share nothing cost no memory.
    std::unordered_map<std::string, int> ByDigitPattern;
};
