/*
 * Adds two fields to the shared new-data-file dialog, placed in rows 0 to 3 above the file rows:
 * the founders' non-transmitted allele text and the colour code for imputed alleles. OK checks the
 * allele before the file name. The getters read the widgets once the dialog has closed.
 */
#include "app/tools/ImputeSFparentAllelesForm.h"

#include "platform/qt/QtFont.h"
#include "tools/FounderImputation.h"
#include "tools/NonTransmittedAllele.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QLabel* NamedLabel(const char* name, const char* text) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

} // namespace

TImputeSFparentAllelesForm::TImputeSFparentAllelesForm(TDialogs& dialogs, QWidget* parent)
    : TNewDataFileForm(dialogs, parent, "ImputeSFparentAllelesForm",
                       "Impute missing founder alleles") {
    Label1 = NamedLabel("Label1", "Representation of non-transmitted allele in founders:");
    AlleleEd = new QLineEdit("999");
    AlleleEd->setObjectName("AlleleEd");
    Label1->setBuddy(AlleleEd);
    Label2 =
        NamedLabel("Label2", "NOTE: Should be different from all existing alleles at all loci");
    Label5 = NamedLabel("Label5", "Color code for imputed alleles:");
    ColorCodeCombx = new QComboBox;
    ColorCodeCombx->setObjectName("ColorCodeCombx");
    for (int code = 0; code <= 9; ++code)
        ColorCodeCombx->addItem(QString::number(code));
    // Each item's index equals its code, so index 1 is code 1 and ColorCode can return the index
    // as it is.
    ColorCodeCombx->setCurrentIndex(1);
    Label5->setBuddy(ColorCodeCombx);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(AlleleEd, 1, 0);
    grid->addWidget(Label2, 2, 0, 1, 2);
    grid->addWidget(Label5, 3, 0);
    grid->addWidget(ColorCodeCombx, 3, 1);
    // The file-name rows start at row 4, below the four rows used here.
    LayOut(grid, 4);
    resize(434, 304);
}

std::string TImputeSFparentAllelesForm::AlleleText() const {
    return StoredText(AlleleEd->text());
}

uint8_t TImputeSFparentAllelesForm::ColorCode() const {
    // currentIndex is -1 when nothing is selected, and max turns that into code 0.
    return uint8_t(std::max(0, ColorCodeCombx->currentIndex()));
}

void TImputeSFparentAllelesForm::accept() {
    const TAlleleTextCheck allele = CheckNonTransmittedAllele(StoredText(AlleleEd->text()));
    // The checked text is put back even when it is refused, so the user sees exactly what was
    // tested.
    AlleleEd->setText(DisplayQText(allele.Text));
    if (!allele.Error.empty()) {
        Dialogs.ShowMessage(allele.Error);
        return;
    }
    // The log goes beside the new file: it must not take the log's name.
    AcceptFileName(ImputationLogName);
}
