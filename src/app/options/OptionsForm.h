#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/options/OptionsEditor.h"
#include "app/options/SmallOptionDialogs.h"
#include "charts/ViewOptions.h"

#include <array>
#include <functional>

#include <QDialog>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeView;
class TCheckListModel;
class TColorRowsCombo;

/// "View Options": the modal dialog that edits every option of one chart on six pages
/// (Layout, Individuals, IBD, Markers, Colors, Info). Its rules are those of TOptionsEditor;
/// the form moves values between its widgets and the editor. Made once with the main
/// window; the page shown last is shown again the next time when it fits.
///
/// Caller protocol:
///     TViewOptions copy = view.Options;
///     if (form.Edit(copy)) { view.Options = copy; ... redraw ... }
class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    /// The height of a row of the two colour lists, in pixels.
    static constexpr int ColorRowHeight = 16;

    /// `dialogs` shows messages, the colour dialog and what escapes a slot; `smallDialogs`
    /// are the font, trait-colour, defaults and IBD-marker dialogs.
    TOptionsForm(TDialogs& dialogs, TSmallOptionDialogs& smallDialogs, QWidget* parent);
    ~TOptionsForm() override;

    /// Edits a copy of `options` modally: true after OK, with the edited options written
    /// into `options`; false after Cancel, with `options` untouched.
    bool Edit(TViewOptions& options);

    /// The options to edit when the dialog is shown next.
    void SetOptions(const TViewOptions& options);
    /// The options the dialog holds between uses (the defaults of a new view at first); after
    /// OK the edited ones.
    const TViewOptions& Options() const { return Editor.Options; }

    /// The captions of the two parent-line buttons for the parent convention (MotherColumn),
    /// after every data-file read.
    void SetParentCaptions(int convention);

    // The handlers, bound to the widgets.
    void FormShow();
    /// "O&K": closes with OK when every page reads; otherwise the message, and the failing
    /// edit's page shown with its text selected and the focus.
    void OKbtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    using THandler = void (TOptionsEditor::*)();

    QWidget* CreateLayoutPage();
    QWidget* CreateIndividualsPage();
    QWidget* CreateIBDPage();
    QWidget* CreateMarkersPage();
    QWidget* CreateColorsPage();
    QWidget* CreateInfoPage();
    QWidget* CreateUpDown(const char* name, TUpDownButton button);
    void ConnectHandlers();
    /// A click on `button` runs the editor's `handler` between reading and showing the
    /// controls.
    void OnClick(QAbstractButton* button, THandler handler);
    /// Runs `work` on the controls as the user left them, then shows what it changed.
    void Handle(const std::function<void()>& work);

    /// The editor's controls into the widgets (only what differs, so that lists keep their
    /// scroll position and edits their cursor).
    void ShowControls();
    /// The user's input from the widgets into the editor's controls.
    void ReadControls();
    /// The focus and the text selection the controls ask for.
    void ShowFocus();

    TDialogs& Dialogs;
    TOptionsEditor Editor;

    QTabWidget* PageControl;
    std::array<QWidget*, OptionsPageCount> Pages{};
    QPushButton* OKbtn;
    QPushButton* Cancelbtn;
    QPushButton* Defaultbtn;

    // Layout.
    QLineEdit* BetwGenerEd;
    QGroupBox* PedOrientRGrp;
    QButtonGroup* PedOrientItems;
    QLineEdit* BetwFamEd;
    QLineEdit* BetwSibEd;
    QCheckBox* ShowCrossCbx;
    QLineEdit* CrossSizeEd;

    // Individuals.
    QPushButton* INameFontbtn;
    QRadioButton* NameRbtn;
    QRadioButton* IBDprobRbtn;
    QRadioButton* MarkRbtn;
    QRadioButton* IBDallRbtn;
    QRadioButton* FixedColbtn;
    QPushButton* SetFixedColBtn;
    QFrame* FixedColorPanel;
    QRadioButton* TraitColbtn;
    QComboBox* TraitCombx;
    QPushButton* SetTraitColbtn;

    // IBD.
    QComboBox* LinkGrpCombx;
    QPushButton* SelectMrkbtn;
    QLineEdit* ProbWidthEd;
    QLineEdit* ProbHeightEd;
    TColorRowsCombo* AlleleCombx;
    QPushButton* AlleleColbtn;
    QPushButton* HomFounderBtn;
    QPushButton* HeterzFounderBtn;
    QPushButton* AllSamebtn;
    QLineEdit* BoldEd;
    QLineEdit* ItalEd;
    QPushButton* AlleleFontbtn;

    // Markers.
    QTreeView* MarkerLview;
    TCheckListModel* MarkerRows;
    QRadioButton* MrkPosRbtn;
    QRadioButton* MrkNameRbtn;
    QPushButton* CheckAllMarkersbtn;
    QPushButton* ClearAllMarkersbtn;
    TColorRowsCombo* MarkColorCombx;
    QPushButton* CodeColbtn;
    QPushButton* MarkFontbtn;

    // Colors.
    QPushButton* PageColBtn;
    QFrame* PageColPanel;
    QPushButton* CrossColBtn;
    QFrame* CrossColPanel;
    QPushButton* Par1ColBtn;
    QFrame* Par1ColPanel;
    QPushButton* Par2ColBtn;
    QFrame* Par2ColPanel;
    QPushButton* ParSelfedColBtn;
    QFrame* ParSelfedColPanel;

    // Info.
    QCheckBox* InfoSelChbx;
    QCheckBox* InfoParentsChbx;
    QListView* InfoTraitChlist;
    TCheckListModel* InfoTraitRows;
    QPushButton* InfAllbtn;
    QPushButton* InfNonebtn;
};
