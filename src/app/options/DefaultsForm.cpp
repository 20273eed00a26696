/*
 * A dialog with an exclusive group of three radio buttons in a sunken frame above OK and Cancel.
 * Each button's id is the matching TDefaultsChoice value, so Choice converts the checked id
 * directly. No button is checked at first, and a checked button stays checked for as long as the
 * form object lives.
 */
#include "app/options/DefaultsForm.h"

#include "app/options/OptionDialogFrame.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TDefaultsForm::TDefaultsForm(TDialogs& dialogs, QWidget* parent) : QDialog(parent) {
    setObjectName("DefaultsForm");
    setWindowTitle("Default Options");
    const TOkCancelButtons buttons =
        MakeOkCancelButtons(*this, dialogs, "OKbtn", "OK", "Cancelbtn");

    DefaultsRgroup = new QGroupBox;
    DefaultsRgroup->setObjectName("DefaultsRgroup");
    Items = new QButtonGroup(DefaultsRgroup);
    Items->setExclusive(true);
    auto* items = new QVBoxLayout(DefaultsRgroup);
    const char* texts[] = {"Save current options as defaults",
                           "Replace current options with pre-set defaults",
                           "Replace current options with saved defaults"};
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(texts[i]);
        item->setObjectName("DefaultsRgroupItem" + QString::number(i));
        // Ids 0..2 must stay equal to the TDefaultsChoice values for the same texts, because
        // Choice casts the id directly.
        Items->addButton(item, i);
        items->addWidget(item);
    }

    Bevel1 = new QFrame;
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* bevel = new QVBoxLayout(Bevel1);
    bevel->addWidget(DefaultsRgroup);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Bevel1, 1);
    layout->addLayout(OkCancelRow(buttons));
    resize(367, 186);
}

std::optional<TDefaultsChoice> TDefaultsForm::Choice() const {
    const int id = Items->checkedId();
    // checkedId gives -1 while no button is checked, which becomes "no choice".
    if (id < 0) return std::nullopt;
    return TDefaultsChoice(id);
}
