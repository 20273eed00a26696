/*
 * Builds the about dialog's fixed-size layout in code. A raised panel holds three centred blue
 * labels, two web labels sit between stretches, and a sunken panel holds a centred OK button. The
 * constructor sets no texts or background colours; FillTexts applies them, so it must run before
 * exec(). Clicks on the address label arrive through the dialog's event filter. Both the OK click
 * and the address click run guarded through Dialogs.
 */
#include "app/help/AboutboxForm.h"

#include "app/dialogs/SlotGuard.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Creates an unparented label in a pixel-sized Arial font with blue text; the layout it is added
// to reparents it to the dialog.
QLabel* BlueLabel(const char* name, int pixels, bool bold) {
    auto* label = new QLabel;
    label->setObjectName(name);
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    return label;
}

// Auto-fill makes the panel paint its palette's Window colour, which SetBackground later replaces.
QFrame* Panel(const char* name, QFrame::Shadow shadow) {
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setAutoFillBackground(true);
    return panel;
}

// Both the Window and Button roles are set, so one colour covers plain widgets and the push button
// alike.
void SetBackground(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

TAboutboxForm::TAboutboxForm(TDialogs& dialogs, QWidget* parent)
    : QDialog(parent), Dialogs(dialogs) {
    setObjectName("AboutboxForm");
    setWindowTitle("About Arbolux");
    setModal(true);
    // Because the size is fixed, the layout's stretches absorb the spare height rather than the
    // dialog growing.
    setFixedSize(423, 343);

    SoftwarePanel = Panel("SoftwarePanel", QFrame::Raised);
    SoftwarePanel->setFixedHeight(105);
    SoftwareLbl = BlueLabel("SoftwareLbl", 27, true);
    DescriptionLbl = BlueLabel("DescriptionLbl", 16, false);
    VersionLbl = BlueLabel("VersionLbl", 13, false);
    auto* software = new QVBoxLayout(SoftwarePanel);
    software->addWidget(SoftwareLbl);
    software->addWidget(DescriptionLbl);
    software->addWidget(VersionLbl);

    Website2Lbl = BlueLabel("Website2Lbl", 13, true);
    Website1Lbl = BlueLabel("Website1Lbl", 13, true);
    Website1Lbl->setCursor(Qt::PointingHandCursor);
    // The label does not emit clicks itself, so the dialog filters its mouse events; the hand
    // cursor marks it as clickable.
    Website1Lbl->installEventFilter(this);

    ButtonPanel = Panel("ButtonPanel", QFrame::Sunken);
    ButtonPanel->setFixedHeight(47);
    OkPanel = new QPushButton("O&K");
    OkPanel->setObjectName("OkPanel");
    OkPanel->setFixedSize(50, 28);
    // As the default button, OK is triggered by Enter.
    OkPanel->setDefault(true);
    GuardedConnect(Dialogs, OkPanel, &QPushButton::clicked, this, [this] { OkPanelClick(); });
    auto* buttons = new QHBoxLayout(ButtonPanel);
    buttons->addStretch();
    buttons->addWidget(OkPanel);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    // Zero margins let the two panels reach the dialog's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SoftwarePanel);
    layout->addStretch();
    layout->addWidget(Website2Lbl);
    layout->addWidget(Website1Lbl);
    layout->addStretch();
    layout->addWidget(ButtonPanel);
}

void TAboutboxForm::FillTexts() {
    SoftwareLbl->setText("Arbolux");
    DescriptionLbl->setText("Pedigree charts for plant breeders");
    VersionLbl->setText("Version " ARBOLUX_VERSION);
    Website2Lbl->setText("On the web:");
    Website1Lbl->setText(WebAddress);
    const QColor lightYellow(255, 255, 180);
    SetBackground(this, lightYellow);
    SetBackground(SoftwarePanel, lightYellow);
    SetBackground(ButtonPanel, lightYellow);
    // The OK button gets a slightly deeper yellow than the box and its panels.
    SetBackground(OkPanel, QColor(255, 255, 150));
}

void TAboutboxForm::OkPanelClick() {
    // exec() returns this 1 to the caller.
    done(1);
}

void TAboutboxForm::Website1LblClick() {
    // Opens the label's current text, so the address opened is whatever FillTexts put there.
    Dialogs.OpenExternal(Website1Lbl->text().toStdString());
}

bool TAboutboxForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Website1Lbl && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        RunGuarded(Dialogs, [this] { Website1LblClick(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
