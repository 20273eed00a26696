#pragma once

#include "platform/Font.h"

#include <string>
#include <vector>

/// The rules of the font dialog, without widgets: the font being edited (at the screen's
/// pixels per inch), the text of the size field, the test of a typed font name against the
/// list of font names, and the bold, italic and underline toggles. The dialog moves the
/// values between this object and its widgets.
class TFontRules {
public:
    /// The font being edited. Its PixelsPerInch is set before a size is applied to it.
    TFont Font;
    /// The text of the size field, in points ("14" at first).
    std::string SizeText = "14";

    /// The font names the name field lists.
    void SetFontNames(std::vector<std::string> names) { Names = std::move(names); }
    const std::vector<std::string>& FontNames() const { return Names; }

    /// The dialog opens: the size field shows the absolute value of the font's size.
    void Show();

    /// The name field's text changed: when it is one of the listed names (letter case
    /// ignored) the font takes it as typed and true is returned; otherwise nothing changes.
    bool TakeName(const std::string& text);

    /// The size field was left, entered or Enter was pressed in it: the font's size becomes
    /// the absolute value of the field's integer. A text that is no integer, a size of 0 and
    /// a size whose pixel height does not fit an int leave the font alone, and the field
    /// shows the font's size again.
    void ApplySizeText();

    /// A style button was clicked: toggles `styleBit` (fsBold, fsItalic or fsUnderline),
    /// then applies the size field as ApplySizeText does.
    void ToggleStyle(int styleBit);

    /// The down states of the three style buttons: those of the font's style.
    bool Bold() const { return Font.Style & fsBold; }
    bool Italic() const { return Font.Style & fsItalic; }
    bool Underline() const { return Font.Style & fsUnderline; }

private:
    /// The absolute value of the font's size as text.
    std::string FontSizeText() const;

    std::vector<std::string> Names;
};
