#include "platform/qt/QtTextMeasure.h"

#include "platform/qt/QtFont.h"

TQtTextMeasure::TFontMetrics& TQtTextMeasure::MetricsOf(const TFont& font) {
    TQtFontKey key = QtFontKey(font);
    auto found = Metrics.find(key);
    if (found != Metrics.end()) return found->second;
    if (Metrics.size() >= 64) Metrics.clear(); // bounds the cache
    return Metrics.emplace(std::move(key), TFontMetrics(QFontMetrics(ToQFont(font)))).first->second;
}

TSize TQtTextMeasure::TextExtent(const TFont& font, std::string_view text) {
    TFontMetrics& metrics = MetricsOf(font);
    const int height = metrics.Metrics.height();
    if (text.empty()) return {0, height};
    const std::string key(text);
    auto found = metrics.Widths.find(key);
    if (found == metrics.Widths.end()) {
        if (metrics.Widths.size() >= 4096) metrics.Widths.clear(); // bounds the cache
        found =
            metrics.Widths.emplace(key, metrics.Metrics.horizontalAdvance(Latin1Text(text))).first;
    }
    return {found->second, height};
}
