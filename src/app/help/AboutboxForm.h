#pragma once

#include "app/dialogs/Dialogs.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

/// The about box: the program's name, what it is, its version and its web address, which
/// opens in the browser when clicked. Modal: the caller runs FillTexts, then exec().
class TAboutboxForm : public QDialog {
    Q_OBJECT
public:
    /// `dialogs` opens the web address and shows what escapes a slot.
    TAboutboxForm(TDialogs& dialogs, QWidget* parent);

    /// The program's web address, the text of Website1Lbl.
    static constexpr const char* WebAddress = "https://arbolux.example.org";

    /// Fills the five labels with their texts and colours the box, its panels and its OK
    /// button in light yellows.
    void FillTexts();

    /// OK: closes the box with the result 1.
    void OkPanelClick();
    /// Opens the label's own text, the web address, in the browser.
    void Website1LblClick();

protected:
    /// Clicks on Website1Lbl.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDialogs& Dialogs;
    QFrame* SoftwarePanel;
    QLabel* SoftwareLbl;
    QLabel* DescriptionLbl;
    QLabel* VersionLbl;
    QLabel* Website2Lbl;
    QLabel* Website1Lbl;
    QFrame* ButtonPanel;
    QPushButton* OkPanel;
};
