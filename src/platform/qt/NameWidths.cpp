#include "platform/qt/NameWidths.h"

#include "platform/qt/QtFont.h"

#include <algorithm>

#include <QFontMetricsF>

namespace {

constexpr size_t MostPatterns = 1 << 16;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Two characters shape alike when they have one advance and, beside every printable ASCII
// character on either side, one pair width.
bool ShapeAlike(const QFontMetricsF& metrics, QChar a, QChar b) {
    if (metrics.horizontalAdvance(a) != metrics.horizontalAdvance(b)) return false;
    for (char c = ' '; c <= '~'; ++c) {
        const QChar other(c);
        if (metrics.horizontalAdvance(QString(a) + other) !=
                metrics.horizontalAdvance(QString(b) + other) ||
            metrics.horizontalAdvance(QString(other) + a) !=
                metrics.horizontalAdvance(QString(other) + b))
            return false;
    }
    return true;
}

// For each digit the first digit that shapes like it (itself when none does).
std::array<char, 10> DigitStandIns(const QFont& font) {
    const QFontMetricsF metrics(font);
    std::array<char, 10> standIn{};
    for (char d = '0'; d <= '9'; ++d) {
        char& digit = standIn[size_t(d - '0')];
        digit = d;
        for (char e = '0'; e < d; ++e)
            if (standIn[size_t(e - '0')] == e && ShapeAlike(metrics, QChar(e), QChar(d))) {
                digit = e;
                break;
            }
    }
    return standIn;
}

} // namespace

TNameWidths::TNameWidths(const QFont& font) : Metrics(font), StandIn(DigitStandIns(font)) {}

int TNameWidths::Measure(const std::string& name) const {
    return Metrics.horizontalAdvance(DisplayQText(name));
}

int TNameWidths::Width(const std::string& name) {
    if (std::none_of(name.begin(), name.end(), IsDigit)) return Measure(name);
    // Digits are ASCII in both encodings: replacing them keeps UTF-8 valid or not.
    std::string pattern = name;
    for (char& c : pattern)
        if (IsDigit(c)) c = DigitStandIn(c);
    if (const auto found = ByDigitPattern.find(pattern); found != ByDigitPattern.end())
        return found->second;
    if (ByDigitPattern.size() >= MostPatterns) ByDigitPattern.clear();
    const int width = Measure(pattern);
    ByDigitPattern.emplace(std::move(pattern), width);
    return width;
}
