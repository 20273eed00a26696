#pragma once

#include "app/dialogs/Dialogs.h"

#include <vector>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class TCheckListModel;

/// The IBD-marker dialog: the markers of one linkage group with their map positions, each
/// with a check box for whether the IBD display shows it, and "Check All" / "Clear All".
///
/// Caller protocol:
///     form.SetLinkGrp(group, checks);
///     if (form.exec() == QDialog::Accepted) checks = form.Checks();
class TIBDMarkerForm : public QDialog {
    Q_OBJECT
public:
    /// `dialogs` shows what escapes a slot.
    TIBDMarkerForm(TDialogs& dialogs, QWidget* parent);

    /// The group whose markers are listed (an index into LinkGrp): its name, and one row
    /// per locus in group order with the locus name, its position with one decimal and
    /// the check `checks`[i] (checked where `checks` has no entry). An index that names no
    /// group lists nothing.
    void SetLinkGrp(int group, const std::vector<bool>& checks);
    /// The listed group; -1 when none.
    int LinkGrp() const { return Group; }
    /// The check of each row, in group order.
    std::vector<bool> Checks() const;

    // The handlers, bound to the buttons.
    void CheckAllMarkersbtnClick();
    void ClearAllMarkersbtnClick();

private:
    int Group = -1;
    QLabel* Label1;
    QLineEdit* LGnameEd;
    QTreeView* IBDmrkLview;
    TCheckListModel* Markers;
    QPushButton* CheckAllMarkersbtn;
    QPushButton* ClearAllMarkersbtn;
};
