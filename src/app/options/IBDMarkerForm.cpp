/*
 * Lists the loci of one linkage group from the global LinkGrp table in a check-box tree backed by
 * TCheckListModel. SetLinkGrp rebuilds the model's rows and Checks reads them back, so the caller
 * gets one check per locus in group order. The name field is read-only and takes no focus, so it
 * only labels the list. Check All and Clear All change every row's check through the model, and
 * every button slot runs inside the guard of TDialogs.
 */
#include "app/options/IBDMarkerForm.h"

#include "app/dialogs/SlotGuard.h"
#include "app/options/CheckListModel.h"
#include "app/options/OptionDialogFrame.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "platform/qt/QtFont.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

TIBDMarkerForm::TIBDMarkerForm(TDialogs& dialogs, QWidget* parent) : QDialog(parent) {
    setObjectName("IBDMarkerForm");
    setWindowTitle("IBD markers");
    const TOkCancelButtons buttons =
        MakeOkCancelButtons(*this, dialogs, "OKbtn", "O&K", "Cancelbtn");

    Label1 = new QLabel("Linkage group:");
    Label1->setObjectName("Label1");
    LGnameEd = new QLineEdit;
    LGnameEd->setObjectName("LGnameEd");
    LGnameEd->setReadOnly(true);
    LGnameEd->setFrame(false);
    LGnameEd->setFocusPolicy(Qt::NoFocus);

    Markers = new TCheckListModel({"Marker", "Position"}, {1}, this);
    IBDmrkLview = new QTreeView;
    IBDmrkLview->setObjectName("IBDmrkLview");
    IBDmrkLview->setModel(Markers);
    IBDmrkLview->setRootIsDecorated(false);
    IBDmrkLview->setUniformRowHeights(true);
    IBDmrkLview->setItemsExpandable(false);
    IBDmrkLview->setAllColumnsShowFocus(true);
    // Cells cannot be edited in place, so the marker and position texts come only from SetLinkGrp.
    IBDmrkLview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The marker column takes the spare width, and the position column does not stretch.
    IBDmrkLview->header()->setStretchLastSection(false);
    IBDmrkLview->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    CheckAllMarkersbtn = NamedButton("CheckAllMarkersbtn", "Check All");
    ClearAllMarkersbtn = NamedButton("ClearAllMarkersbtn", "Clear All");

    auto* name = new QHBoxLayout;
    name->addWidget(Label1);
    name->addWidget(LGnameEd, 1);
    auto* marks = new QHBoxLayout;
    marks->addWidget(CheckAllMarkersbtn);
    marks->addWidget(ClearAllMarkersbtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addWidget(IBDmrkLview, 1);
    layout->addLayout(marks);
    layout->addLayout(OkCancelRow(buttons));
    resize(214, 335);

    GuardedConnect(dialogs, CheckAllMarkersbtn, &QPushButton::clicked, this,
                   [this] { CheckAllMarkersbtnClick(); });
    GuardedConnect(dialogs, ClearAllMarkersbtn, &QPushButton::clicked, this,
                   [this] { ClearAllMarkersbtnClick(); });
}

void TIBDMarkerForm::SetLinkGrp(int group, const std::vector<bool>& checks) {
    std::vector<TCheckListModel::TRow> rows;
    // An index out of range empties the list and the name field and records -1, so LinkGrp()
    // reports no group.
    const bool exists = group >= 0 && group < LinkGrpCount();
    Group = exists ? group : -1;
    LGnameEd->setText(exists ? DisplayQText(::LinkGrp[size_t(group)]->Name) : QString());
    if (exists) {
        const TLinkGrp& linkGrp = *::LinkGrp[size_t(group)];
        rows.reserve(linkGrp.Loci.size());
        for (size_t i = 0; i < linkGrp.Loci.size(); ++i) {
            const TLocus& locus = *linkGrp.Loci[i];
            rows.push_back({{locus.Name, MapPositionText(locus.Position)},
                            i < checks.size() ? bool(checks[i]) : true});
        }
    }
    // Every row is replaced at once.
    Markers->SetRows(std::move(rows));
}

std::vector<bool> TIBDMarkerForm::Checks() const {
    return Markers->Checks();
}

void TIBDMarkerForm::CheckAllMarkersbtnClick() {
    Markers->SetAllChecked(true);
}

void TIBDMarkerForm::ClearAllMarkersbtnClick() {
    Markers->SetAllChecked(false);
}
