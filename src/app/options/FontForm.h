#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/options/FontRules.h"
#include "charts/FntAtt.h"

#include <string>

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

/// The font dialog: a font name (an editable list of the installed font families), a size
/// in points, bold, italic and underline buttons and a preview "ABCxyz" in the font being
/// edited. Its rules are those of TFontRules.
///
/// Caller protocol:
///     form.SetCaption("Individual names font");
///     form.SetFontAttributes(options.INameFont);
///     if (form.exec() == QDialog::Accepted) options.INameFont = form.FontAttributes();
class TFontForm : public QDialog {
    Q_OBJECT
public:
    /// `dialogs` shows what escapes a slot.
    TFontForm(TDialogs& dialogs, QWidget* parent);

    /// The caption, a text of the program.
    void SetCaption(const std::string& caption);
    /// The font to edit, at the screen's pixels per inch (ApplyFntAtt).
    void SetFontAttributes(const TFntAtt& attributes);
    /// The font as edited (GetFntAtt).
    TFntAtt FontAttributes() const;

    /// The rules object, as the widgets left it.
    const TFontRules& Rules() const { return FontRules; }

    // The handlers, bound to the widgets.
    void FormShow();
    void FontNameCbxChange();
    void FontSizeEdExit();
    void FontSizeEdEnter();
    /// A key pressed in FontSizeEd: Enter applies the size and is swallowed (true), so that
    /// it does not reach the default button; other keys pass (false).
    bool FontSizeEdKeyPress(int key);
    void BoldBtnClick();
    void ItalBtnClick();
    void UnderBtnClick();
    /// FontSizeEd becomes the active control again.
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    /// Focus changes of FontSizeEd and its Enter key.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The size field's text into the rules, the size applied, the rules back to the widgets.
    void ApplySize();
    /// One style toggle and the size, then the widgets.
    void ToggleStyle(int styleBit);
    /// The size field, the style buttons and the preview from the rules.
    void ShowRules();

    TDialogs& Dialogs;
    TFontRules FontRules;
    QComboBox* FontNameCbx;
    QLineEdit* FontSizeEd;
    QToolButton* BoldBtn;
    QToolButton* ItalBtn;
    QToolButton* UnderBtn;
    QLabel* FontLbl;
};
