/*
 * Builds the modeless progress dialog of a file read and passes the reader's calls on to its three
 * labels and its bar. The Stop button and Escape both go through StopBtnClick, which sets Stopped
 * and hides the dialog; the reader polls StopRequested. ShowCentred places the dialog and makes it
 * transient for the owner.
 */
#include "app/dialogs/OpenProgressForm.h"

#include "app/dialogs/SlotGuard.h"
#include "platform/qt/QtFont.h"

#include <algorithm>

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

TOpenProgressForm::TOpenProgressForm(TDialogs& dialogs)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("OpenProgressForm");
    setWindowTitle("Arbolux - Open file progress");
    setModal(false);
    setFixedSize(552, 165);

    auto* labels = new QGridLayout;
    labels->addWidget(new QLabel("Processing file: "), 0, 0);
    FileLbl = new QLabel;
    FileLbl->setObjectName("FileLbl");
    labels->addWidget(FileLbl, 0, 1);
    labels->addWidget(new QLabel("Reading:"), 1, 0);
    ReadLbl1 = new QLabel;
    ReadLbl1->setObjectName("ReadLbl1");
    labels->addWidget(ReadLbl1, 1, 1);
    ReadLbl2 = new QLabel;
    ReadLbl2->setObjectName("ReadLbl2");
    labels->addWidget(ReadLbl2, 2, 1);
    labels->setColumnStretch(1, 1);

    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedSize(521, 9);

    StopBtn = new QPushButton("&Stop");
    StopBtn->setObjectName("StopBtn");
    // Without auto-default, Enter in the dialog does not fall through to Stop.
    StopBtn->setAutoDefault(false);
    // The slot runs inside RunGuarded, so anything thrown while stopping is shown through
    // `dialogs` rather than reaching the event loop.
    GuardedConnect(dialogs, StopBtn, &QPushButton::clicked, this, [this] { StopBtnClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(StopBtn);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(labels);
    layout->addWidget(ProgressBar1, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
}

void TOpenProgressForm::SetFileName(const std::string& path) {
    FileLbl->setText(FileNameText(path));
}

void TOpenProgressForm::SetSection(const std::string& caption) {
    ReadLbl1->setText(DisplayQText(caption));
}

void TOpenProgressForm::SetItem(const std::string& caption) {
    ReadLbl2->setText(DisplayQText(caption));
}

void TOpenProgressForm::SetProgressRange(int max) {
    ProgressBar1->setRange(0, max);
}

void TOpenProgressForm::SetProgress(int position) {
    ProgressBar1->setValue(position);
}

void TOpenProgressForm::StepProgress(int steps) {
    // A reset QProgressBar reports minimum - 1, so counting starts from the minimum. With range
    // 0..100, an unset bar stepped by 5 shows 5, and 98 stepped by 5 stops at 100. The sum is
    // taken in 64 bits so that a huge step cannot overflow before the clamp.
    const int from = std::max(ProgressBar1->value(), ProgressBar1->minimum());
    if (steps > 0 && from < ProgressBar1->maximum())
        ProgressBar1->setValue(
            int(std::min<int64_t>(int64_t(from) + steps, ProgressBar1->maximum())));
}

void TOpenProgressForm::SetProgressVisible(bool visible) {
    ProgressBar1->setVisible(visible);
}

void TOpenProgressForm::StopBtnClick() {
    Stopped = true;
    hide();
}

// Escape and closing call reject; routing them to Stop makes them end the read instead of merely
// closing the dialog.
void TOpenProgressForm::reject() {
    StopBtnClick();
}

void TOpenProgressForm::ShowCentred(QWidget* owner) {
    // windowHandle() is null until the native window exists; after winId() it can take the owner
    // as its transient parent.
    winId(); // makes the native window, so that it can be made transient for the owner
    if (owner && owner->windowHandle()) windowHandle()->setTransientParent(owner->windowHandle());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        // The dialog's fixed 552 x 165 rectangle is centred on the primary screen's available
        // area, not on the owner.
        move(area.center() - rect().center());
    }
    show();
    raise();
}
