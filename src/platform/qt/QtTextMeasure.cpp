/*
 * Measures shown text with Qt metrics and keeps a cache of metrics per font and of widths per
 * text, so a repeated name costs one lookup. Each cache is emptied whole when it reaches its
 * limit, rather than losing single entries.
 */
#include "platform/qt/QtTextMeasure.h"

#include "platform/qt/QtFont.h"

TQtTextMeasure::TFontMetrics& TQtTextMeasure::MetricsOf(const TFont& font) {
    TQtFontKey key = QtFontKey(font);
    auto found = Metrics.find(key);
    if (found != Metrics.end()) return found->second;
    if (Metrics.size() >= 64) Metrics.clear(); // bounds the cache
    return Metrics.emplace(std::move(key), TFontMetrics(QFontMetrics(ToQFont(font)))).first->second;
}

TSize TQtTextMeasure::ShownExtent(const TFont& font, const std::u16string& shown) {
    TFontMetrics& metrics = MetricsOf(font);
    const int height = metrics.Metrics.height();
    // Empty text has no advance but keeps the font's height, so a blank line still takes room.
    if (shown.empty()) return {0, height};
    auto found = metrics.Widths.find(shown);
    if (found == metrics.Widths.end()) {
        if (metrics.Widths.size() >= 4096) metrics.Widths.clear(); // bounds the cache
        const int width = metrics.Metrics.horizontalAdvance(
            QString::fromUtf16(shown.data(), qsizetype(shown.size())));
        found = metrics.Widths.emplace(shown, width).first;
    }
    return {found->second, height};
}
