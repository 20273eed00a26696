/*
 * Builds the font dialog's widgets and moves values between them and a TFontRules. Each handler
 * writes the widget text into the rules, lets the rules decide, and then has ShowRules copy the
 * outcome back to the size field, the style buttons and the preview. The size field has no
 * connected signal: its focus changes and its Enter key reach the rules only through the event
 * filter installed on it. Every handler runs inside the guard of TDialogs.
 */
#include "app/options/FontForm.h"

#include "app/dialogs/SlotGuard.h"
#include "app/options/OptionDialogFrame.h"
#include "charts/ChartResolution.h"
#include "platform/qt/QtFont.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a checkable 25 x 25 button whose caption is drawn in the style it toggles, for example the
// "B" of fsBold in bold. Each comparison picks one attribute, so only one of the three is set.
QToolButton* StyleButton(const char* name, const char* text, const char* hint, int styleBit) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setFixedSize(25, 25);
    QFont font = button->font();
    font.setBold(styleBit == fsBold);
    font.setItalic(styleBit == fsItalic);
    font.setUnderline(styleBit == fsUnderline);
    button->setFont(font);
    return button;
}

// The installed font families, as program text.
std::vector<std::string> FontFamilies() {
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families())
        names.push_back(StoredText(family));
    return names;
}

} // namespace

TFontForm::TFontForm(TDialogs& dialogs, QWidget* parent) : QDialog(parent), Dialogs(dialogs) {
    setObjectName("FontForm");
    const TOkCancelButtons buttons =
        MakeOkCancelButtons(*this, dialogs, "BitBtn1", "OK", "BitBtn2");

    FontNameCbx = new QComboBox;
    FontNameCbx->setObjectName("FontNameCbx");
    FontNameCbx->setEditable(true);
    // Typed text is never added as a new item, so the list stays the set of names that TakeName
    // accepts.
    FontNameCbx->setInsertPolicy(QComboBox::NoInsert);
    // The families are stored in the rules first and the combo box is filled from the rules' copy,
    // so the listed names and the accepted names are the same.
    FontRules.SetFontNames(FontFamilies());
    for (const std::string& name : FontRules.FontNames())
        FontNameCbx->addItem(DisplayQText(name));

    FontSizeEd = new QLineEdit(DisplayQText(FontRules.SizeText));
    FontSizeEd->setObjectName("FontSizeEd");
    FontSizeEd->setFixedWidth(50);
    // The filter sends the field's focus and key events to eventFilter, which is the only path by
    // which a typed size is applied.
    FontSizeEd->installEventFilter(this);

    BoldBtn = StyleButton("BoldBtn", "B", "Bold", fsBold);
    ItalBtn = StyleButton("ItalBtn", "I", "Italic", fsItalic);
    UnderBtn = StyleButton("UnderBtn", "U", "Underline", fsUnderline);

    FontLbl = new QLabel("ABCxyz");
    FontLbl->setObjectName("FontLbl");
    FontLbl->setAlignment(Qt::AlignCenter);
    FontLbl->setMinimumHeight(100);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(FontSizeEd);
    sizeRow->addStretch();
    for (QToolButton* button : {BoldBtn, ItalBtn, UnderBtn})
        sizeRow->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FontNameCbx);
    layout->addLayout(sizeRow);
    layout->addWidget(FontLbl, 1);
    layout->addLayout(OkCancelRow(buttons));
    resize(249, 248);

    // editTextChanged fires on each keystroke as well as on picking an item, so a partly typed
    // name fails TakeName and leaves the font unchanged.
    GuardedConnect(dialogs, FontNameCbx, &QComboBox::editTextChanged, this,
                   [this] { FontNameCbxChange(); });
    GuardedConnect(dialogs, BoldBtn, &QToolButton::clicked, this, [this] { BoldBtnClick(); });
    GuardedConnect(dialogs, ItalBtn, &QToolButton::clicked, this, [this] { ItalBtnClick(); });
    GuardedConnect(dialogs, UnderBtn, &QToolButton::clicked, this, [this] { UnderBtnClick(); });
}

void TFontForm::SetCaption(const std::string& caption) {
    setWindowTitle(DisplayQText(caption));
}

void TFontForm::SetFontAttributes(const TFntAtt& attributes) {
    // The pixels per inch is set before ApplyFntAtt, so the size it applies is at the screen's
    // resolution. ApplySizeText also uses this value for its pixel bound.
    FontRules.Font.PixelsPerInch = GetScreenPPI();
    ApplyFntAtt(attributes, FontRules.Font);
}

TFntAtt TFontForm::FontAttributes() const {
    TFntAtt attributes;
    GetFntAtt(FontRules.Font, attributes);
    return attributes;
}

void TFontForm::FormShow() {
    // The size text is rebuilt from the font before the widgets are filled, which discards
    // whatever the field held from an earlier showing.
    FontRules.Show();
    FontNameCbx->setEditText(DisplayQText(FontRules.Font.Name));
    ShowRules();
}

void TFontForm::FontNameCbxChange() {
    // Only an accepted name repaints. A rejected text stays in the field, but the font keeps its
    // old name.
    if (FontRules.TakeName(StoredText(FontNameCbx->currentText()))) ShowRules();
}

void TFontForm::FontSizeEdExit() {
    ApplySize();
}

void TFontForm::FontSizeEdEnter() {
    ApplySize();
}

bool TFontForm::FontSizeEdKeyPress(int key) {
    // Both the main Return key and the keypad Enter key count.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    ApplySize();
    return true;
}

void TFontForm::BoldBtnClick() {
    ToggleStyle(fsBold);
}

void TFontForm::ItalBtnClick() {
    ToggleStyle(fsItalic);
}

void TFontForm::UnderBtnClick() {
    ToggleStyle(fsUnderline);
}

void TFontForm::FormClose() {
    FontSizeEd->setFocus();
}

void TFontForm::ApplySize() {
    FontRules.SizeText = StoredText(FontSizeEd->text());
    FontRules.ApplySizeText();
    ShowRules();
}

void TFontForm::ToggleStyle(int styleBit) {
    // The field's text is read first, so a size typed but not yet applied takes effect together
    // with the toggle.
    FontRules.SizeText = StoredText(FontSizeEd->text());
    FontRules.ToggleStyle(styleBit);
    ShowRules();
}

void TFontForm::ShowRules() {
    const QString size = DisplayQText(FontRules.SizeText);
    // The field is rewritten only when its text differs from the rules' text.
    if (FontSizeEd->text() != size) FontSizeEd->setText(size);
    BoldBtn->setChecked(FontRules.Bold());
    ItalBtn->setChecked(FontRules.Italic());
    UnderBtn->setChecked(FontRules.Underline());
    // The preview shows the font's face, size and style, and the palette line below gives it the
    // font's colour.
    FontLbl->setFont(ToQFont(FontRules.Font));
    QPalette palette = FontLbl->palette();
    palette.setColor(QPalette::WindowText, ToQColor(FontRules.Font.Color));
    FontLbl->setPalette(palette);
}

void TFontForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, so only a show the program triggers, such as
    // exec(), reloads the form.
    if (event->spontaneous()) return;
    RunGuarded(Dialogs, [this] {
        FormShow();
        // The size field is active again; Qt moves the focus on while a dialog hides, so
        // this comes with the next showing rather than with the closing.
        FormClose();
    });
}

bool TFontForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FontSizeEd) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Entering the field applies it too, so the field always starts from a committed size.
            RunGuarded(Dialogs, [this] { FontSizeEdEnter(); });
            break;
        case QEvent::FocusOut:
            RunGuarded(Dialogs, [this] { FontSizeEdExit(); });
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            bool swallowed = false;
            RunGuarded(Dialogs, [&] { swallowed = FontSizeEdKeyPress(key); });
            // A swallowed Enter stops here and never reaches OK, the default button. Any other
            // event falls through to QDialog's filter.
            if (swallowed) return true;
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
