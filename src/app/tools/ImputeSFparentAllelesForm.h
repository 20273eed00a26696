#pragma once

#include "app/tools/NewDataFileForm.h"

#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

/// The dialog of Impute missing founder alleles ("Impute missing founder alleles"): the
/// allele name of the founders' non-transmitted allele ("999" at first), the colour code of
/// imputed alleles ("0" to "9", 1 at first), the new data file's name, Browse, and whether
/// the project goes on with the new data file (off at first; TNewDataFileForm). Made once;
/// it keeps its contents between uses.
///
/// Caller protocol:
///     form.SetFileName(proposed);
///     if (form.exec() == QDialog::Accepted)
///         Impute(form.FileName(), form.AlleleText(), form.ColorCode(), form.ImportNewData());
class TImputeSFparentAllelesForm : public TNewDataFileForm {
    Q_OBJECT
public:
    TImputeSFparentAllelesForm(TDialogs& dialogs, QWidget* parent);

    /// The allele text as OK trimmed it.
    std::string AlleleText() const;
    /// The selected colour code, 0 to 9.
    uint8_t ColorCode() const;

    /// OK: the allele text is trimmed and put back, then checked
    /// (CheckNonTransmittedAllele, "Non-transmitted allele invalid"), then the file name
    /// (AcceptFileName, which also refuses the log's name "Arbolux imputation.log");
    /// the dialog stays open when either is refused or the overwrite is declined.
    void accept() override;

private:
    QLabel* Label1;
    QLineEdit* AlleleEd;
    QLabel* Label2;
    QLabel* Label5;
    QComboBox* ColorCodeCombx;
};
