/*
 * Keeps the Qt widgets of the view-options dialog in step with the editor's Controls. ReadControls
 * copies what the user entered into Controls, an editor handler changes Controls and Options, and
 * ShowControls writes Controls back, touching only widgets whose state differs. Each bound click
 * goes through Handle, which puts that read before the handler and that show after it, and still
 * shows when the handler throws before rethrowing. Edit hands the options to the editor, runs the
 * dialog modally, and copies Editor.Options out only when the dialog is accepted.
 */
#include "app/options/OptionsForm.h"

#include "app/dialogs/SlotGuard.h"
#include "app/options/CheckListModel.h"
#include "app/options/ColorRowsCombo.h"
#include "app/options/ColorRowsModel.h"
#include "app/options/OptionDialogFrame.h"
#include "platform/qt/QtFont.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Sets the text only when the shown text differs, so a redisplay after any handler leaves an
// unchanged edit's cursor and selection alone.
void ShowText(QLineEdit& edit, const std::string& text) {
    const QString shown = DisplayQText(text);
    if (edit.text() != shown) edit.setText(shown);
}

// Compares after the same DisplayQText conversion used to fill the list, so identical items are
// never re-added. Example: the combo shows "A","B" and the items are "A","B" with index 1: nothing
// is cleared, only the current index moves to 1.
void ShowItems(QComboBox& combo, const std::vector<std::string>& items, int index) {
    bool same = combo.count() == int(items.size());
    for (int i = 0; same && i < combo.count(); ++i)
        same = combo.itemText(i) == DisplayQText(items[size_t(i)]);
    // Clearing and refilling changes the current index programmatically; the linkage-group handler
    // is bound to activated, which only user choices emit, so this does not call it.
    if (!same) {
        combo.clear();
        for (const std::string& item : items)
            combo.addItem(DisplayQText(item));
    }
    if (combo.currentIndex() != index) combo.setCurrentIndex(index);
}

// Changes the Window role of a copy of the palette; Swatch turns on auto-fill, so that role is
// what the frame paints.
void ShowSwatch(QFrame& panel, TColor color) {
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    panel.setPalette(palette);
}

// The rows of a check list: the model is reset only when their texts change, else only
// the checks are updated (so that the list keeps its scroll position). True when reset.
bool ShowCheckRows(TCheckListModel& model, const std::vector<TCheckRow>& rows) {
    // Only the texts decide a reset; a row whose check alone changed is updated through SetChecks
    // without a reset.
    const std::vector<TCheckRow>& shown = model.Rows();
    bool sameTexts = shown.size() == rows.size();
    for (size_t i = 0; sameTexts && i < rows.size(); ++i)
        sameTexts = shown[i].Texts == rows[i].Texts;
    if (!sameTexts) {
        model.SetRows(rows);
        return true;
    }
    // The checks in row order, the form SetChecks takes once the texts are known to match.
    std::vector<bool> checks(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        checks[i] = rows[i].Checked;
    model.SetChecks(checks);
    return false;
}

// Only checks flow back, since the texts are not editable; rows past the shorter of the two lists
// keep their previous Checked value.
void ReadChecks(const TCheckListModel& model, std::vector<TCheckRow>& rows) {
    const std::vector<TCheckRow>& shown = model.Rows();
    for (size_t i = 0; i < rows.size() && i < shown.size(); ++i)
        rows[i].Checked = shown[i].Checked;
}

void ShowColorRows(TColorRowsCombo& combo, int count, int index) {
    // A changed row count needs a reset of the row model; with the same count the rows are only
    // reported changed.
    if (combo.count() != count)
        combo.RowsModel().RowsReset();
    else
        combo.RowsModel().RowsChanged();
    if (combo.currentIndex() != index) combo.setCurrentIndex(index);
    // Repaints the closed combo, whose shown row may carry a colour that just changed.
    combo.update();
}

} // namespace

// The editor is built in the initializer list before the body, so the page builders can use its
// row models; the pages must exist before ConnectHandlers, which binds the widget pointers they
// set, and OptionsToForm must fill Controls before ShowControls displays them.
TOptionsForm::TOptionsForm(TDialogs& dialogs, TSmallOptionDialogs& smallDialogs, QWidget* parent)
    : QDialog(parent), Dialogs(dialogs), Editor(dialogs, smallDialogs) {
    setObjectName("OptionsForm");
    setWindowTitle("View Options");
    SetOptionDialogFrame(*this);

    PageControl = new QTabWidget;
    PageControl->setObjectName("PageControl");
    // The order here must follow TOptionsPage: ShowControls uses each page's enum value as its tab
    // index.
    Pages = {CreateLayoutPage(),  CreateIndividualsPage(), CreateIBDPage(),
             CreateMarkersPage(), CreateColorsPage(),      CreateInfoPage()};
    for (int p = 0; p < OptionsPageCount; ++p)
        PageControl->addTab(Pages[size_t(p)], OptionsPageCaptions[p]);

    OKbtn = NamedButton("OKbtn", "O&K");
    OKbtn->setDefault(true);
    Cancelbtn = NamedButton("Cancelbtn", "Cancel");
    Defaultbtn = NamedButton("Defaultbtn", "Default ...");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKbtn);
    buttons->addWidget(Cancelbtn);
    buttons->addWidget(Defaultbtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    resize(480, 440);

    ConnectHandlers();
    Editor.OptionsToForm();
    ShowControls();
}

TOptionsForm::~TOptionsForm() = default;

void TOptionsForm::ConnectHandlers() {
    // OK and Cancel bypass Handle: OKbtnClick reads and shows the controls itself, and Cancel
    // rejects without reading, so Edit returns false.
    GuardedConnect(Dialogs, OKbtn, &QPushButton::clicked, this, [this] { OKbtnClick(); });
    GuardedConnect(Dialogs, Cancelbtn, &QPushButton::clicked, this, [this] { reject(); });
    OnClick(Defaultbtn, &TOptionsEditor::DefaultbtnClick);

    // Each radio carries its content value into the lambda; clicked is emitted for user clicks but
    // not by setChecked, so ShowControls never re-enters these handlers.
    const std::pair<QRadioButton*, TContentRadio> contents[] = {
        {NameRbtn, TContentRadio::NameRbtn},
        {IBDprobRbtn, TContentRadio::IBDprobRbtn},
        {MarkRbtn, TContentRadio::MarkRbtn},
        {IBDallRbtn, TContentRadio::IBDallRbtn},
    };
    for (const auto& [radio, content] : contents)
        GuardedConnect(Dialogs, radio, &QRadioButton::clicked, this, [this, content] {
            Handle([this, content] { Editor.ContentRbtnClick(content); });
        });

    const std::pair<QPushButton*, TColorButton> colors[] = {
        {SetFixedColBtn, TColorButton::SetFixedColBtn},
        {PageColBtn, TColorButton::PageColBtn},
        {CrossColBtn, TColorButton::CrossColBtn},
        {Par1ColBtn, TColorButton::Par1ColBtn},
        {Par2ColBtn, TColorButton::Par2ColBtn},
        {ParSelfedColBtn, TColorButton::ParSelfedColBtn},
    };
    // The six colour buttons differ only by the TColorButton passed to one editor handler.
    for (const auto& [button, color] : colors)
        GuardedConnect(Dialogs, button, &QPushButton::clicked, this,
                       [this, color] { Handle([this, color] { Editor.ColorbtnClick(color); }); });

    // Both fill-colour radios run one handler; Handle first stores which one is checked in
    // Controls.FixedColbtn.
    OnClick(FixedColbtn, &TOptionsEditor::IBackColbtnClick);
    OnClick(TraitColbtn, &TOptionsEditor::IBackColbtnClick);
    OnClick(SetTraitColbtn, &TOptionsEditor::SetTraitColbtnClick);
    OnClick(INameFontbtn, &TOptionsEditor::INameFontbtnClick);
    // Bound to activated rather than a current-index signal, so only a user choice runs
    // LinkGrpCombxChange, not the refills in ShowItems.
    GuardedConnect(Dialogs, LinkGrpCombx, &QComboBox::activated, this,
                   [this] { Handle([this] { Editor.LinkGrpCombxChange(); }); });
    OnClick(SelectMrkbtn, &TOptionsEditor::SelectMrkbtnClick);
    OnClick(AlleleColbtn, &TOptionsEditor::AlleleColbtnClick);
    OnClick(HomFounderBtn, &TOptionsEditor::HomFounderBtnClick);
    OnClick(HeterzFounderBtn, &TOptionsEditor::HeterzFounderBtnClick);
    OnClick(AllSamebtn, &TOptionsEditor::AllSamebtnClick);
    OnClick(AlleleFontbtn, &TOptionsEditor::AlleleFontbtnClick);
    // Both order radios run one handler; which one is checked reaches it through
    // Controls.MrkNameRbtn.
    OnClick(MrkPosRbtn, &TOptionsEditor::MrkPosRbtnClick);
    OnClick(MrkNameRbtn, &TOptionsEditor::MrkPosRbtnClick);
    OnClick(CheckAllMarkersbtn, &TOptionsEditor::CheckAllMarkersbtnClick);
    OnClick(ClearAllMarkersbtn, &TOptionsEditor::ClearAllMarkersbtnClick);
    OnClick(CodeColbtn, &TOptionsEditor::CodeColbtnClick);
    OnClick(MarkFontbtn, &TOptionsEditor::AlleleFontbtnClick);
    OnClick(InfAllbtn, &TOptionsEditor::InfAllbtnClick);
    OnClick(InfNonebtn, &TOptionsEditor::InfNonebtnClick);
}

// Binds a member-function pointer of the editor to the button, called on Editor through Handle
// inside the guarded connection.
void TOptionsForm::OnClick(QAbstractButton* button, THandler handler) {
    GuardedConnect(Dialogs, button, &QAbstractButton::clicked, this,
                   [this, handler] { Handle([this, handler] { (Editor.*handler)(); }); });
}

// Reads first so the handler sees the user's current input; shows even after a throw so any
// Controls changed before it reach the widgets, then rethrows for the guarded connection to
// report.
void TOptionsForm::Handle(const std::function<void()>& work) {
    ReadControls();
    try {
        work();
    } catch (...) {
        ShowControls();
        throw;
    }
    ShowControls();
}

// exec triggers a non-spontaneous show, which runs FormShow on the options just set;
// Editor.Options is copied out only on Accepted.
bool TOptionsForm::Edit(TViewOptions& options) {
    SetOptions(options);
    if (exec() != QDialog::Accepted) return false;
    options = Editor.Options;
    return true;
}

void TOptionsForm::SetOptions(const TViewOptions& options) {
    Editor.Options = options;
}

// Also writes the captions straight onto the buttons, so they are right even while the dialog is
// hidden.
void TOptionsForm::SetParentCaptions(int convention) {
    Editor.SetParentCaptions(convention);
    Par1ColBtn->setText(DisplayQText(Editor.Controls.Par1ColBtnCaption));
    Par2ColBtn->setText(DisplayQText(Editor.Controls.Par2ColBtnCaption));
}

void TOptionsForm::FormShow() {
    // Reading first keeps the state left in the widgets from the last use, such as the active page
    // and focus, in Controls before the editor prepares the new show.
    ReadControls();
    Editor.FormShow();
    ShowControls();
    ShowFocus();
}

void TOptionsForm::OKbtnClick() {
    // The editor checks the texts as typed; on failure ShowControls and ShowFocus present the
    // page, selection and focus the editor set for the failing edit.
    ReadControls();
    if (Editor.FormCloseQuery(true)) {
        accept();
        return;
    }
    ShowControls();
    ShowFocus();
}

void TOptionsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the application's own show reloads; a spontaneous show from the window system, such as
    // a restore, leaves the user's unsaved input alone.
    if (!event->spontaneous()) RunGuarded(Dialogs, [this] { FormShow(); });
}

void TOptionsForm::ShowControls() {
    const TOptionsControls& c = Editor.Controls;

    ShowText(*BetwGenerEd, c.BetwGenerEd);
    ShowText(*BetwFamEd, c.BetwFamEd);
    ShowText(*BetwSibEd, c.BetwSibEd);
    ShowText(*CrossSizeEd, c.CrossSizeEd);
    // button returns null for an id outside the group's 0 and 1, in which case the radios are left
    // as they are.
    if (QAbstractButton* item = PedOrientItems->button(c.PedOrientRGrp)) item->setChecked(true);
    ShowCrossCbx->setChecked(c.ShowCrossCbx);

    // Indexed by the enum's value, so this order must be that of TContentRadio.
    QRadioButton* const contents[] = {NameRbtn, IBDprobRbtn, MarkRbtn, IBDallRbtn};
    contents[int(c.Content)]->setChecked(true);
    IBDprobRbtn->setEnabled(c.IBDprobRbtnEnabled);
    IBDallRbtn->setEnabled(c.IBDallRbtnEnabled);
    MarkRbtn->setEnabled(c.MarkRbtnEnabled);
    (c.FixedColbtn ? FixedColbtn : TraitColbtn)->setChecked(true);
    TraitColbtn->setEnabled(c.TraitColbtnEnabled);
    SetFixedColBtn->setEnabled(c.SetFixedColBtnEnabled);
    TraitCombx->setEnabled(c.TraitCombxEnabled);
    SetTraitColbtn->setEnabled(c.SetTraitColbtnEnabled);
    ShowSwatch(*FixedColorPanel, c.FixedColorPanel);
    ShowItems(*TraitCombx, c.TraitCombxItems, c.TraitCombxIndex);

    ShowItems(*LinkGrpCombx, c.LinkGrpCombxItems, c.LinkGrpCombxIndex);
    ShowText(*ProbWidthEd, c.ProbWidthEd);
    ShowText(*ProbHeightEd, c.ProbHeightEd);
    ShowText(*BoldEd, c.BoldEd);
    ShowText(*ItalEd, c.ItalEd);
    ShowColorRows(*AlleleCombx, c.AlleleCombxCount, c.AlleleCombxIndex);

    (c.MrkNameRbtn ? MrkNameRbtn : MrkPosRbtn)->setChecked(true);
    // The current row is set only after a reset; when only checks changed, the view keeps its own
    // current row and scroll position.
    if (ShowCheckRows(*MarkerRows, c.MarkerLview) && c.MarkerLviewCurrent >= 0)
        MarkerLview->setCurrentIndex(MarkerRows->index(c.MarkerLviewCurrent, 0));
    ShowColorRows(*MarkColorCombx, c.MarkColorCombxCount, c.MarkColorCombxIndex);

    ShowSwatch(*PageColPanel, c.PageColPanel);
    ShowSwatch(*CrossColPanel, c.CrossColPanel);
    ShowSwatch(*Par1ColPanel, c.Par1ColPanel);
    ShowSwatch(*Par2ColPanel, c.Par2ColPanel);
    ShowSwatch(*ParSelfedColPanel, c.ParSelfedColPanel);
    Par1ColBtn->setText(DisplayQText(c.Par1ColBtnCaption));
    Par2ColBtn->setText(DisplayQText(c.Par2ColBtnCaption));

    InfoSelChbx->setChecked(c.InfoSelChbx);
    InfoParentsChbx->setChecked(c.InfoParentsChbx);
    ShowCheckRows(*InfoTraitRows, c.InfoTraitChlist);

    // Hides the pages the editor rules out, then selects the remembered page only when it is
    // visible.
    for (int p = 0; p < OptionsPageCount; ++p)
        PageControl->setTabVisible(p, Editor.PageVisible(TOptionsPage(p)));
    if (Editor.PageVisible(c.ActivePage)) PageControl->setCurrentIndex(int(c.ActivePage));
}

void TOptionsForm::ReadControls() {
    TOptionsControls& c = Editor.Controls;

    c.BetwGenerEd = StoredText(BetwGenerEd->text());
    c.BetwFamEd = StoredText(BetwFamEd->text());
    c.BetwSibEd = StoredText(BetwSibEd->text());
    c.CrossSizeEd = StoredText(CrossSizeEd->text());
    // checkedId is -1 with no radio checked, which reads as 0.
    c.PedOrientRGrp = PedOrientItems->checkedId() == 1 ? 1 : 0;
    c.ShowCrossCbx = ShowCrossCbx->isChecked();

    // Falls back to NameRbtn when none of the other three is checked.
    c.Content = IBDprobRbtn->isChecked()  ? TContentRadio::IBDprobRbtn
                : IBDallRbtn->isChecked() ? TContentRadio::IBDallRbtn
                : MarkRbtn->isChecked()   ? TContentRadio::MarkRbtn
                                          : TContentRadio::NameRbtn;
    c.FixedColbtn = FixedColbtn->isChecked();
    c.TraitCombxIndex = TraitCombx->currentIndex();

    c.LinkGrpCombxIndex = LinkGrpCombx->currentIndex();
    c.ProbWidthEd = StoredText(ProbWidthEd->text());
    c.ProbHeightEd = StoredText(ProbHeightEd->text());
    c.BoldEd = StoredText(BoldEd->text());
    c.ItalEd = StoredText(ItalEd->text());
    c.AlleleCombxIndex = AlleleCombx->currentIndex();

    c.MrkNameRbtn = MrkNameRbtn->isChecked();
    ReadChecks(*MarkerRows, c.MarkerLview);
    const QModelIndex current = MarkerLview->currentIndex();
    // -1 when the list has no current row, mirroring the check ShowControls makes before restoring
    // it.
    c.MarkerLviewCurrent = current.isValid() ? current.row() : -1;
    c.MarkColorCombxIndex = MarkColorCombx->currentIndex();

    c.InfoSelChbx = InfoSelChbx->isChecked();
    c.InfoParentsChbx = InfoParentsChbx->isChecked();
    ReadChecks(*InfoTraitRows, c.InfoTraitChlist);

    const int page = PageControl->currentIndex();
    // currentIndex is -1 with no tabs; the previous ActivePage then stands.
    if (page >= 0 && page < OptionsPageCount) c.ActivePage = TOptionsPage(page);
    const QWidget* focus = focusWidget();
    // The focus is stored by object name, which is why every focusable widget gets a distinct one;
    // ShowFocus looks it up again.
    c.FocusControl = focus ? StoredText(focus->objectName()) : std::string();
}

void TOptionsForm::ShowFocus() {
    TOptionsControls& c = Editor.Controls;
    // The selection request applies once: it is cleared right after, while FocusControl stays for
    // later shows.
    if (!c.SelectedEdit.empty())
        if (auto* edit = findChild<QLineEdit*>(QString::fromStdString(c.SelectedEdit)))
            edit->selectAll();
    c.SelectedEdit.clear();
    if (auto* control = findChild<QWidget*>(QString::fromStdString(c.FocusControl)))
        control->setFocus();
}
