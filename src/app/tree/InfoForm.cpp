/*
 * Builds the Info dialog: a top strip with Close, over a vertical splitter. The splitter holds the
 * read-only selection history and, below it, the notes strip with the flag combo box above the
 * notes memo. The caller fills the dialog through SetFlag, SetSelMemoLines and SetNotes, runs exec
 * and reads back Notes, NotesModified, Flag and FlagChosen. The combo box and its list draw only
 * flag images, using the item's row as the flag index. ShownFlag keeps what SetFlag showed, so
 * FlagChosen reports only a choice made in the dialog.
 */
#include "app/tree/InfoForm.h"

#include "app/dialogs/SlotGuard.h"
#include "app/tree/FlagImageList.h"
#include "platform/qt/QtFont.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

/// Item height of the flag list.
constexpr int FlagItemHeight = 18;

/// Draws flag image `index` with its top left at `rect`'s left + 5, top + 1; nothing for an
/// index without an image.
void DrawFlagItem(QPainter& painter, int index, const QRect& rect) {
    // FlagImage gives a null image outside 0 to 4; the check also makes the combo box's index -1
    // draw nothing.
    if (IsFlagImage(index))
        painter.drawImage(QPoint(rect.left() + 5, rect.top() + 1), FlagImage(index));
}

/// The flag list's items: the platform's background, then the flag image alone.
class TFlagItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // initStyleOption fills the item's text ("0" to "4") and icon; both are cleared so the
        // style draws only the background with its selection and hover state.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        opt.icon = QIcon();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        // Without a widget there is no style, and only the image is drawn.
        if (style) style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        // The row serves as the flag index because the items were added in order 0 to 4.
        DrawFlagItem(*painter, index.row(), option.rect);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The default width is kept. The height of 18 fits the 16-pixel image drawn 1 pixel below
        // the item's top.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), FlagItemHeight);
    }
};

/// The flag combo box shows the chosen flag's image alone, as its list does.
class TFlagComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        // The number and icon are cleared so the frame and arrow are drawn empty. The image then
        // goes into the edit field's rectangle.
        opt.currentText.clear();
        opt.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        DrawFlagItem(painter, currentIndex(), field);
    }
};

QPlainTextEdit* Memo(const char* name) {
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(name);
    // No wrapping and fixed scroll bars, so long lines scroll sideways instead of breaking.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return memo;
}

/// A caption strip holding `label` at its left and `right` at its right.
QFrame* Strip(const char* name, QLabel* label, std::initializer_list<QWidget*> right) {
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(label);
    // The stretch pushes the widgets in `right` to the strip's right edge.
    layout->addStretch(1);
    for (QWidget* widget : right)
        layout->addWidget(widget);
    return panel;
}

/// The lines as memo text: each line shown through the display conversion and followed by
/// a line break, so that Notes gives the same lines back.
QString MemoText(const TStringList& lines) {
    QString text;
    for (const std::string& line : lines)
        text += DisplayQText(line) + '\n';
    return text;
}

} // namespace

TInfoForm::TInfoForm(TDialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName("InfoForm");
    setWindowTitle("Info");
    resize(474, 408);

    Closebtn = new QPushButton("&Close");
    Closebtn->setObjectName("Closebtn");
    // As the default button, Close also answers Enter.
    Closebtn->setDefault(true);
    TopLabel = new QLabel(" Selection history");
    TopPanel = Strip("TopPanel", TopLabel, {Closebtn});

    SelMemo = Memo("SelMemo");
    SelMemo->setReadOnly(true);
    // Together with the uncollapsible splitter, this keeps a sliver of the history visible however
    // far the splitter is dragged.
    SelMemo->setMinimumHeight(25);

    FlagLabel = new QLabel("Flag");
    FlagLabel->setObjectName("FlagLabel");
    FlagCombx = new TFlagComboBox;
    FlagCombx->setObjectName("FlagCombx");
    FlagCombx->setItemDelegate(new TFlagItemDelegate(FlagCombx));
    // Item texts equal their row indices; the delegate and the combo box's paintEvent never draw
    // them.
    for (int i = 0; i < FlagImageCount; ++i)
        FlagCombx->addItem(QString::number(i));
    FlagLabel->setBuddy(FlagCombx);
    NotesLabel = new QLabel("  Notes");
    Panel1 = Strip("Panel1", NotesLabel, {FlagLabel, FlagCombx});

    NotesMemo = Memo("NotesMemo");

    auto* notes = new QWidget;
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    notesLayout->setSpacing(0);
    notesLayout->addWidget(Panel1);
    notesLayout->addWidget(NotesMemo, 1);

    Splitter1 = new QSplitter(Qt::Vertical);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(SelMemo);
    Splitter1->addWidget(notes);
    // Extra height goes to the notes, not to the history.
    Splitter1->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopPanel);
    layout->addWidget(Splitter1, 1);

    // Close ends the dialog with the result 1; Escape and the close box end it too.
    GuardedConnect(dialogs, Closebtn, &QPushButton::clicked, this, [this] { done(1); });
}

void TInfoForm::SetSelMemoLines(const TStringList& lines) {
    SelMemo->setPlainText(MemoText(lines));
}

void TInfoForm::SetNotes(const TStringList& notes) {
    NotesMemo->setPlainText(MemoText(notes));
    // The flag is cleared after filling, so NotesModified reports only edits made after SetNotes.
    NotesMemo->document()->setModified(false);
}

TStringList TInfoForm::Notes() const {
    // StoredText turns the memo's display text back into stored text, and SplitLines cuts it into
    // lines.
    return SplitLines(StoredText(NotesMemo->toPlainText()));
}

bool TInfoForm::NotesModified() const {
    return NotesMemo->document()->isModified();
}

void TInfoForm::SetFlag(int flag) {
    // Example: SetFlag(7) stores -1, and setCurrentIndex(-1) leaves the combo box blank.
    // FlagChosen then stays false unless the user picks an item.
    ShownFlag = IsFlagImage(flag) ? flag : -1;
    FlagCombx->setCurrentIndex(ShownFlag);
}

int TInfoForm::Flag() const {
    return FlagCombx->currentIndex();
}

bool TInfoForm::FlagChosen() const {
    // Example: SetFlag(2) followed by picking 2 again gives false, while picking 0 gives true.
    // With no item chosen, the index is -1 and the result is false.
    return FlagCombx->currentIndex() >= 0 && FlagCombx->currentIndex() != ShownFlag;
}

void TInfoForm::FormShow() {
    NotesMemo->setFocus();
}

// The focus is set after the base class shows the dialog, so the notes get it on every exec.
void TInfoForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}
