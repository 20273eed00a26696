#include "platform/qt/QtTextMeasure.h"

#include "platform/qt/QtFont.h"

const QFontMetrics& TQtTextMeasure::MetricsOf(const TFont& font) {
    auto key = std::make_tuple(font.Name, font.Height, font.Style & 7);
    auto found = Metrics.find(key);
    if (found != Metrics.end()) return found->second;
    if (Metrics.size() >= 64) Metrics.clear(); // bounds the cache
    return Metrics.emplace(std::move(key), QFontMetrics(ToQFont(font))).first->second;
}

TSize TQtTextMeasure::TextExtent(const TFont& font, std::string_view text) {
    const QFontMetrics& metrics = MetricsOf(font);
    int width = text.empty() ? 0 : metrics.horizontalAdvance(Latin1Text(text));
    return {width, metrics.height()};
}
