#pragma once

#include "platform/Font.h"
#include "platform/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// Measures text in a font, in pixels. Texts are the program's bytes and are measured as
/// they are shown: through DisplayText (UTF-8 when valid, else Windows-1252), the one
/// conversion that the players and writers of text use too. The canvas asks the
/// process-wide current measurer; the application installs one that uses the real fonts.
class TTextMeasure {
public:
    virtual ~TTextMeasure() = default;

    /// Width of the shown text and height of the font's text cell (ascent plus descent);
    /// the height does not depend on the text, and an empty text has width 0.
    TSize TextExtent(const TFont& font, std::string_view text);

    /// The advance of every UTF-16 unit of the shown text, summing to its width (the
    /// second unit of a surrogate pair advances 0).
    std::vector<int> CharWidths(const TFont& font, std::string_view text);

protected:
    /// TextExtent of a shown text.
    virtual TSize ShownExtent(const TFont& font, const std::u16string& shown) = 0;
    /// CharWidths of a shown text. The default takes the differences of the widths of
    /// growing prefixes, which keeps kerning.
    virtual std::vector<int> ShownAdvances(const TFont& font, const std::u16string& shown);
};

/// A deterministic measurer for tests and for runs without fonts. With e the character
/// height in pixels (-Height, or Height x 4 / 5 for a positive cell height, at least 1),
/// every shown character is (e + 1) / 2 pixels wide and the text cell is e + e / 4 pixels
/// high.
class TFixedTextMeasure : public TTextMeasure {
public:
    /// The character height used for a font.
    static int EmPixels(const TFont& font);

protected:
    TSize ShownExtent(const TFont& font, const std::u16string& shown) override;
    std::vector<int> ShownAdvances(const TFont& font, const std::u16string& shown) override;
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
