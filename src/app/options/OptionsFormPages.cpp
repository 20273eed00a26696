// The widgets of the view-options dialog's six pages.

#include "app/dialogs/SlotGuard.h"
#include "app/options/CheckListModel.h"
#include "app/options/ColorRowsCombo.h"
#include "app/options/OptionDialogFrame.h"
#include "app/options/OptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Width of the number edits, in pixels.
constexpr int NumberWidth = 60;

// Object names matter beyond styling: ReadControls stores the focus as a name and ShowFocus finds
// edits and widgets by it, so each name given by these helpers must be unique in the form.
QLineEdit* NumberEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaximumWidth(NumberWidth);
    return edit;
}

QRadioButton* NamedRadio(const char* name, const char* text) {
    auto* radio = new QRadioButton(text);
    radio->setObjectName(name);
    return radio;
}

QCheckBox* NamedCheckBox(const char* name, const char* text) {
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    return box;
}

QGroupBox* NamedGroup(const char* name, const char* title) {
    auto* group = new QGroupBox(title);
    group->setObjectName(name);
    return group;
}

QComboBox* NamedCombo(const char* name) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    return combo;
}

// A colour swatch beside its button.
QFrame* Swatch(const char* name) {
    // Auto-fill lets the frame paint the Window colour ShowSwatch puts into its palette; the size
    // is fixed at 40 by 20 pixels with a plain box outline.
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setAutoFillBackground(true);
    panel->setFixedSize(40, 20);
    return panel;
}

QWidget* NamedPage(const char* name) {
    auto* page = new QWidget;
    page->setObjectName(name);
    return page;
}

// A check-box list in report style over its model.
void SetUpReportList(QTreeView& list, TCheckListModel& model) {
    // No root decoration and no expanding make the tree view a flat multi-column list; uniform row
    // heights spare per-row measuring, and no edit triggers leave the texts read-only, so
    // ReadChecks only has checks to read back.
    list.setModel(&model);
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setItemsExpandable(false);
    list.setAllColumnsShowFocus(true);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

} // namespace

// Builds a column of two arrow buttons, up with step 1 then down with step -1, named from `name`;
// for example "BetwGenerUd" yields "BetwGenerUdUp" and "BetwGenerUdDown". Each click runs through
// Handle into UpDownClick with the page's button and the step.
QWidget* TOptionsForm::CreateUpDown(const char* name, TUpDownButton button) {
    auto* box = new QWidget;
    box->setObjectName(name);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const int step : {1, -1}) {
        auto* arrow = new QToolButton;
        arrow->setObjectName(QString(name) + (step > 0 ? "Up" : "Down"));
        arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        // Auto-repeat makes a held arrow emit clicked repeatedly, each time a full read, step and
        // show.
        arrow->setAutoRepeat(true);
        // The arrows never take the focus, so it stays in the edit and ReadControls keeps
        // recording that edit's name.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedSize(16, 11);
        GuardedConnect(Dialogs, arrow, &QToolButton::clicked, this, [this, button, step] {
            Handle([this, button, step] { Editor.UpDownClick(button, step); });
        });
        column->addWidget(arrow);
    }
    return box;
}

QWidget* TOptionsForm::CreateLayoutPage() {
    QWidget* page = NamedPage("PgLayout");

    auto* gener = NamedGroup("BetwGenerGrp", " Spacing between generations ");
    BetwGenerEd = NumberEdit("BetwGenerEd");
    auto* generRow = new QHBoxLayout(gener);
    generRow->addWidget(BetwGenerEd);
    generRow->addWidget(CreateUpDown("BetwGenerUd", TUpDownButton::BetwGenerUd));
    generRow->addWidget(new QLabel("times cross symbol size"));
    generRow->addStretch();

    PedOrientRGrp = NamedGroup("PedOrientRGrp", " Pedigree orientation ");
    // The ids 0 and 1 are the values ReadControls takes from checkedId and ShowControls passes to
    // button.
    PedOrientItems = new QButtonGroup(PedOrientRGrp);
    auto* orient = new QVBoxLayout(PedOrientRGrp);
    const char* orientations[] = {"Top to Bottom", "Left to Right"};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(orientations[i]);
        item->setObjectName("PedOrientRGrpItem" + QString::number(i));
        PedOrientItems->addButton(item, i);
        orient->addWidget(item);
    }

    BetwFamEd = NumberEdit("BetwFamEd");
    BetwSibEd = NumberEdit("BetwSibEd");
    auto* spaces = new QGridLayout;
    spaces->addWidget(new QLabel("Space between families:"), 0, 0);
    spaces->addWidget(BetwFamEd, 0, 1);
    spaces->addWidget(CreateUpDown("BetwFamUd", TUpDownButton::BetwFamUd), 0, 2);
    spaces->addWidget(new QLabel("% of Individual size"), 0, 3);
    spaces->addWidget(new QLabel("Space between sibs:"), 1, 0);
    spaces->addWidget(BetwSibEd, 1, 1);
    spaces->addWidget(CreateUpDown("BetwSibUd", TUpDownButton::BetwSibUd), 1, 2);
    spaces->addWidget(new QLabel("% of between-family space"), 1, 3);
    // The empty fifth column takes the spare width, keeping the spacing rows packed to the left.
    spaces->setColumnStretch(4, 1);

    ShowCrossCbx = NamedCheckBox("ShowCrossCbx", "Show cross symbols");
    CrossSizeEd = NumberEdit("CrossSizeEd");
    auto* cross = new QHBoxLayout;
    cross->addWidget(new QLabel("Cross symbol size (mm)"));
    cross->addWidget(CrossSizeEd);
    cross->addStretch();

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(gener);
    layout->addWidget(PedOrientRGrp);
    layout->addLayout(spaces);
    layout->addWidget(ShowCrossCbx);
    layout->addLayout(cross);
    layout->addStretch();
    return page;
}

QWidget* TOptionsForm::CreateIndividualsPage() {
    QWidget* page = NamedPage("PgIndividuals");
    INameFontbtn = NamedButton("INameFontbtn", "Name font ...");

    auto* show = NamedGroup("ShowInIndividualsGrp", " Show in individuals ");
    NameRbtn = NamedRadio("NameRbtn", "Name only");
    IBDprobRbtn = NamedRadio("IBDprobRbtn", "Name and IBD probabilities (IBD page)");
    MarkRbtn = NamedRadio("MarkRbtn", "Name and marker scores (Markers page)");
    IBDallRbtn = NamedRadio("IBDallRbtn", "Name and most probable alleles (IBD page)");
    // The four content radios share this group box and so exclude one another, apart from the two
    // fill radios.
    auto* contents = new QVBoxLayout(show);
    for (QRadioButton* radio : {NameRbtn, IBDprobRbtn, MarkRbtn, IBDallRbtn})
        contents->addWidget(radio);

    auto* fill = NamedGroup("FillColorGrp", " Fill color ");
    FixedColbtn = NamedRadio("FixedColbtn", "Fixed color :");
    SetFixedColBtn = NamedButton("SetFixedColBtn", "Set");
    FixedColorPanel = Swatch("FixedColorPanel");
    TraitColbtn = NamedRadio("TraitColbtn", "Based on trait ...");
    TraitCombx = NamedCombo("TraitCombx");
    SetTraitColbtn = NamedButton("SetTraitColbtn", "Set");
    // The fill radios sit in their own group box, so they are exclusive with each other but not
    // with the content radios.
    auto* fillGrid = new QGridLayout(fill);
    fillGrid->addWidget(FixedColbtn, 0, 0);
    fillGrid->addWidget(FixedColorPanel, 0, 1, Qt::AlignLeft);
    fillGrid->addWidget(SetFixedColBtn, 0, 2);
    fillGrid->addWidget(TraitColbtn, 1, 0);
    fillGrid->addWidget(TraitCombx, 1, 1);
    fillGrid->addWidget(SetTraitColbtn, 1, 2);
    // The swatch column stretches, so the combo in the same column widens while the Set buttons
    // keep their fixed size.
    fillGrid->setColumnStretch(1, 1);
    for (QPushButton* set : {SetFixedColBtn, SetTraitColbtn})
        set->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    TraitCombx->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* font = new QHBoxLayout;
    font->addWidget(INameFontbtn);
    font->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(font);
    layout->addWidget(show);
    layout->addWidget(fill);
    layout->addStretch();
    return page;
}

QWidget* TOptionsForm::CreateIBDPage() {
    QWidget* page = NamedPage("PgIBD");
    LinkGrpCombx = NamedCombo("LinkGrpCombx");
    SelectMrkbtn = NamedButton("SelectMrkbtn", "Select markers ...");
    auto* group = new QHBoxLayout;
    group->addWidget(new QLabel("Show linkage group"));
    group->addWidget(LinkGrpCombx, 1);
    group->addWidget(SelectMrkbtn);

    auto* rectangles = NamedGroup("ProbRectGrp", " Probability rectangles ");
    ProbWidthEd = NumberEdit("ProbWidthEd");
    ProbHeightEd = NumberEdit("ProbHeightEd");
    auto* sizes = new QHBoxLayout(rectangles);
    sizes->addWidget(new QLabel("Width (mm)"));
    sizes->addWidget(ProbWidthEd);
    sizes->addWidget(new QLabel("Height (mm)"));
    sizes->addWidget(ProbHeightEd);
    sizes->addStretch();

    auto* haplotypes = NamedGroup("HaplotypeGrp", " Haplotype colors ");
    // Shows the editor's allele rows; Editor already exists here, being built in the constructor's
    // initializer list.
    AlleleCombx = new TColorRowsCombo(Editor.AlleleRows(), ColorRowHeight);
    AlleleCombx->setObjectName("AlleleCombx");
    AlleleColbtn = NamedButton("AlleleColbtn", "Set ...");
    HomFounderBtn = NamedButton("HomFounderBtn", "Homoz. founders");
    HeterzFounderBtn = NamedButton("HeterzFounderBtn", "Heteroz. founders");
    AllSamebtn = NamedButton("AllSamebtn", "All same color ...");
    auto* colors = new QGridLayout(haplotypes);
    colors->addWidget(AlleleCombx, 0, 0, 1, 3);
    colors->addWidget(new QLabel("Set color for selected haplotype:"), 1, 0, 1, 2);
    colors->addWidget(AlleleColbtn, 1, 2);
    colors->addWidget(new QLabel("Reset all haplotype colors:"), 2, 0, 1, 3);
    colors->addWidget(HomFounderBtn, 3, 0);
    colors->addWidget(HeterzFounderBtn, 3, 1);
    colors->addWidget(AllSamebtn, 3, 2);

    auto* alleles = NamedGroup("ProbableAllelesGrp", " Most probable alleles ");
    BoldEd = NumberEdit("BoldEd");
    ItalEd = NumberEdit("ItalEd");
    AlleleFontbtn = NamedButton("AlleleFontbtn", "Allele Font ...");
    auto* thresholds = new QHBoxLayout(alleles);
    thresholds->addWidget(new QLabel("Bold >="));
    thresholds->addWidget(BoldEd);
    thresholds->addWidget(new QLabel("> Normal >="));
    thresholds->addWidget(ItalEd);
    thresholds->addWidget(new QLabel(" > Italic"));
    thresholds->addStretch();
    thresholds->addWidget(AlleleFontbtn);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(group);
    layout->addWidget(rectangles);
    layout->addWidget(haplotypes);
    layout->addWidget(alleles);
    layout->addStretch();
    return page;
}

QWidget* TOptionsForm::CreateMarkersPage() {
    QWidget* page = NamedPage("PgMarkers");
    // Parented to the form, so the model is deleted with it; MarkerLview shows the same Rows that
    // ShowCheckRows and ReadChecks work on.
    MarkerRows = new TCheckListModel({"Marker", "Linkage Group", "cM"}, {2}, this);
    MarkerLview = new QTreeView;
    MarkerLview->setObjectName("MarkerLview");
    SetUpReportList(*MarkerLview, *MarkerRows);
    // The marker-name column takes the free width instead of the last column.
    MarkerLview->header()->setStretchLastSection(false);
    MarkerLview->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    MrkPosRbtn = NamedRadio("MrkPosRbtn", "by Position");
    MrkNameRbtn = NamedRadio("MrkNameRbtn", "by Name");
    CheckAllMarkersbtn = NamedButton("CheckAllMarkersbtn", "Check All");
    ClearAllMarkersbtn = NamedButton("ClearAllMarkersbtn", "Clear All");
    auto* order = new QHBoxLayout;
    order->addWidget(new QLabel("Order markers:"));
    order->addWidget(MrkPosRbtn);
    order->addWidget(MrkNameRbtn);
    order->addStretch();
    order->addWidget(CheckAllMarkersbtn);
    order->addWidget(ClearAllMarkersbtn);

    // Shows the editor's marker-code rows, with the same row height as the allele combo.
    MarkColorCombx = new TColorRowsCombo(Editor.MarkCodeRows(), ColorRowHeight);
    MarkColorCombx->setObjectName("MarkColorCombx");
    CodeColbtn = NamedButton("CodeColbtn", "Change ...");
    MarkFontbtn = NamedButton("MarkFontbtn", "Marker font ...");
    auto* codes = new QHBoxLayout;
    codes->addWidget(new QLabel("Set marker code color:"));
    codes->addWidget(MarkColorCombx, 1);
    codes->addWidget(CodeColbtn);
    codes->addStretch();
    codes->addWidget(MarkFontbtn);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(MarkerLview, 1);
    layout->addLayout(order);
    layout->addLayout(codes);
    return page;
}

QWidget* TOptionsForm::CreateColorsPage() {
    QWidget* page = NamedPage("PgColors");
    // Each row holds references to the form's member pointers, so assigning Button and Panel in
    // the loop sets those members directly; the const on the array does not reach through the
    // references.
    const struct {
        QPushButton*& Button;
        QFrame*& Panel;
        const char* Name;
        const char* Text;
        const char* PanelName;
    } rows[] = {
        {PageColBtn, PageColPanel, "PageColBtn", "Page color ...", "PageColPanel"},
        {CrossColBtn, CrossColPanel, "CrossColBtn", "Cross symbol color ...", "CrossColPanel"},
        {Par1ColBtn, Par1ColPanel, "Par1ColBtn", "Line to parent 1 ...", "Par1ColPanel"},
        {Par2ColBtn, Par2ColPanel, "Par2ColBtn", "Line to parent 2 ...", "Par2ColPanel"},
        {ParSelfedColBtn, ParSelfedColPanel, "ParSelfedColBtn", "Line to single parent ...",
         "ParSelfedColPanel"},
    };
    auto* grid = new QGridLayout;
    int r = 0;
    // One grid row per colour, button in column 0 and swatch in column 1, for five rows.
    for (const auto& row : rows) {
        row.Button = NamedButton(row.Name, row.Text);
        row.Panel = Swatch(row.PanelName);
        grid->addWidget(row.Button, r, 0);
        grid->addWidget(row.Panel, r, 1);
        ++r;
    }
    // The empty third column absorbs the width, so the buttons and swatches stay at the left.
    grid->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

QWidget* TOptionsForm::CreateInfoPage() {
    QWidget* page = NamedPage("PgInfo");
    InfoSelChbx = NamedCheckBox("InfoSelChbx", "Show Selected");
    InfoParentsChbx = NamedCheckBox("InfoParentsChbx", "Show Parents");
    // A single-column check list for the traits, owned by the form.
    InfoTraitRows = new TCheckListModel({"Trait"}, {}, this);
    InfoTraitChlist = new QListView;
    InfoTraitChlist->setObjectName("InfoTraitChlist");
    InfoTraitChlist->setModel(InfoTraitRows);
    InfoTraitChlist->setUniformItemSizes(true);
    InfoTraitChlist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    InfAllbtn = NamedButton("InfAllbtn", "Check All");
    InfNonebtn = NamedButton("InfNonebtn", "Clear All");

    auto* traits = new QGridLayout;
    traits->addWidget(new QLabel("Traits in Information panel"), 0, 0, 1, 2);
    // The list spans rows 1 to 3 and only row 3 stretches, so the two buttons stay at the top
    // beside it.
    traits->addWidget(InfoTraitChlist, 1, 0, 3, 1);
    traits->addWidget(InfAllbtn, 1, 1);
    traits->addWidget(InfNonebtn, 2, 1);
    traits->setRowStretch(3, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(InfoSelChbx);
    layout->addWidget(InfoParentsChbx);
    layout->addLayout(traits, 1);
    return page;
}
