#pragma once

#include "app/dialogs/Dialogs.h"

#include <cstdint>
#include <string>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// The dialog of Impute missing founder alleles ("Impute missing founder alleles"): the
/// allele name of the founders' non-transmitted allele ("999" at first), the colour code of
/// imputed alleles ("0" to "9", 1 at first), the new data file's name, Browse, and whether
/// the project goes on with the new data file (off at first). Made once; it keeps its
/// contents between uses.
///
/// Caller protocol:
///     form.SetFileName(proposed);
///     if (form.exec() == QDialog::Accepted)
///         Impute(form.FileName(), form.AlleleText(), form.ColorCode(), form.ImportNewData());
class TImputeSFparentAllelesForm : public QDialog {
    Q_OBJECT
public:
    TImputeSFparentAllelesForm(TDialogs& dialogs, QWidget* parent);

    void SetFileName(const std::string& path);
    /// The absolute name OK took; empty before an OK.
    const std::string& FileName() const { return AcceptedName; }
    /// The allele text as OK trimmed it.
    std::string AlleleText() const;
    /// The selected colour code, 0 to 9.
    uint8_t ColorCode() const;
    bool ImportNewData() const;

    /// OK: the allele text is trimmed and put back, then checked
    /// (CheckNonTransmittedAllele, "Non-transmitted allele invalid"), then the file name
    /// (AcceptNewDataFileName, which also refuses the log's name "Arbolux imputation.log");
    /// the dialog stays open when either is refused or the overwrite is declined.
    void accept() override;

private:
    TDialogs& Dialogs;
    QLabel* Label1;
    QLineEdit* AlleleEd;
    QLabel* Label2;
    QLabel* Label5;
    QComboBox* ColorCodeCombx;
    QLabel* Label4;
    QLineEdit* FilenameEd;
    QPushButton* Browsebtn;
    QCheckBox* Importcbx;
    QPushButton* OKbtn;
    QPushButton* Cancelbtn;
    std::string AcceptedName;
};
