#pragma once

#include "platform/TextMeasure.h"
#include "platform/qt/QtFont.h"

#include <map>
#include <string>
#include <unordered_map>

#include <QFontMetrics>

/// Text measurement with Qt's font metrics: the width is the shown text's horizontal
/// advance, the height the font's ascent plus descent, at the pixel size of ToQFont. Needs
/// a QGuiApplication; the application installs one with SetTextMeasure at start-up.
class TQtTextMeasure : public TTextMeasure {
protected:
    TSize ShownExtent(const TFont& font, const std::u16string& shown) override;

private:
    struct TFontMetrics {
        explicit TFontMetrics(const QFontMetrics& metrics) : Metrics(metrics) {}
        QFontMetrics Metrics;
        /// Widths measured so far: a chart measures the same allele names thousands of times.
        std::unordered_map<std::u16string, int> Widths;
    };
    TFontMetrics& MetricsOf(const TFont& font);

    // Metrics by face, height and style; a chart uses a handful of fonts.
    std::map<TQtFontKey, TFontMetrics> Metrics;
};
