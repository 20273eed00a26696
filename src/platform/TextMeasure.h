#pragma once

#include "platform/Font.h"
#include "platform/Geometry.h"

#include <string_view>
#include <vector>

/// Measures text in a font, in pixels. Text is single-byte (Latin-1). The canvas asks the
/// process-wide current measurer; the application installs one that uses the real fonts.
class TTextMeasure {
public:
    virtual ~TTextMeasure() = default;

    /// Width of the text and height of the font's text cell (ascent plus descent); the
    /// height does not depend on the text, and an empty text has width 0.
    virtual TSize TextExtent(const TFont& font, std::string_view text) = 0;

    /// The advance of every character, summing to the text's width. The default takes the
    /// differences of the widths of growing prefixes, which keeps kerning.
    virtual std::vector<int> CharWidths(const TFont& font, std::string_view text);
};

/// A deterministic measurer for tests and for runs without fonts. With e the character
/// height in pixels (-Height, or Height x 4 / 5 for a positive cell height, at least 1),
/// every character is (e + 1) / 2 pixels wide and the text cell is e + e / 4 pixels high.
class TFixedTextMeasure : public TTextMeasure {
public:
    TSize TextExtent(const TFont& font, std::string_view text) override;
    std::vector<int> CharWidths(const TFont& font, std::string_view text) override;

    /// The character height used for a font.
    static int EmPixels(const TFont& font);
};

/// The measurer in use: the installed one, else a process-wide TFixedTextMeasure.
TTextMeasure& CurrentTextMeasure();

/// Installs a measurer (not owned; it must outlive its use), or restores the fixed one
/// with nullptr. Returns the previously installed one (nullptr for the fixed one).
TTextMeasure* SetTextMeasure(TTextMeasure* measure);

/// Installs a measurer for its own lifetime and then restores the one it replaced, on
/// every way out of the scope.
class TTextMeasureInstallation {
public:
    explicit TTextMeasureInstallation(TTextMeasure& measure) : Previous(SetTextMeasure(&measure)) {}
    ~TTextMeasureInstallation() { SetTextMeasure(Previous); }
    TTextMeasureInstallation(const TTextMeasureInstallation&) = delete;
    TTextMeasureInstallation& operator=(const TTextMeasureInstallation&) = delete;

private:
    TTextMeasure* Previous;
};
