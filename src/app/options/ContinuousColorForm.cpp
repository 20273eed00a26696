/*
 * A dialog that keeps the high, low and missing colours in its own fields. SetColors fills them,
 * each button passes its field to Dialogs.ChooseColor to edit in place, and the getters read the
 * fields after exec. The scale is a metafile recorded by PaintBox1Paint and handed to the paint
 * box. It is recorded again on each opening and after the high or low colour changes.
 */
#include "app/options/ContinuousColorForm.h"

#include "app/dialogs/SlotGuard.h"
#include "app/options/OptionDialogFrame.h"
#include "charts/ColorScale.h"
#include "platform/Canvas.h"
#include "platform/qt/EmptyCaption.h"
#include "platform/qt/MetafileBox.h"

#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TContinuousColorForm::TContinuousColorForm(TDialogs& dialogs, QWidget* parent)
    : QDialog(parent), Dialogs(dialogs) {
    setObjectName("ContinuousColorForm");
    const TOkCancelButtons buttons =
        MakeOkCancelButtons(*this, dialogs, "OKbtn", "O&K", "Cancelbtn");
    HiColbtn = NamedButton("HiColbtn", "High color ...");
    LowColbtn = NamedButton("LowColbtn", "Low color ...");
    MVColbtn = NamedButton("MVColbtn", "m.v. color ...");
    PaintBox1 = new TMetafileBox;
    PaintBox1->setObjectName("PaintBox1");
    PaintBox1->setFixedSize(ScaleWidth, ScaleHeight);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HiColbtn);
    layout->addWidget(PaintBox1, 0, Qt::AlignHCenter);
    layout->addWidget(LowColbtn);
    layout->addWidget(MVColbtn);
    layout->addStretch();
    layout->addWidget(buttons.Ok);
    layout->addWidget(buttons.Cancel);
    resize(ClientWidth, ClientHeight);

    // Each handler runs through GuardedConnect, so what escapes it is reported through `dialogs`.
    GuardedConnect(dialogs, HiColbtn, &QPushButton::clicked, this, [this] { HiColbtnClick(); });
    GuardedConnect(dialogs, LowColbtn, &QPushButton::clicked, this, [this] { LowColbtnClick(); });
    GuardedConnect(dialogs, MVColbtn, &QPushButton::clicked, this, [this] { MVColbtnClick(); });
}

// Nothing is redrawn here; the scale is recorded when the dialog opens, so calling SetColors
// before exec is enough.
void TContinuousColorForm::SetColors(TColor low, TColor high, TColor missing) {
    Low = low;
    High = high;
    Missing = missing;
}

const std::shared_ptr<const TMetafile>& TContinuousColorForm::Scale() const {
    return PaintBox1->Picture();
}

void TContinuousColorForm::FormShow() {
    PaintBox1Paint();
}

void TContinuousColorForm::PaintBox1Paint() {
    // Each call records a new metafile of the paint box's size, drawn from High down to Low, and
    // hands its ownership to the box.
    auto scale = std::make_shared<TMetafile>(ScaleWidth, ScaleHeight);
    TCanvas canvas(*scale);
    DrawColorScale(canvas, ScaleWidth, ScaleHeight, Low, High, TScaleExtent::OverFrame);
    PaintBox1->SetPicture(std::move(scale));
}

void TContinuousColorForm::HiColbtnClick() {
    // The scale is recorded again only when ChooseColor reports a choice.
    if (Dialogs.ChooseColor(High)) PaintBox1Paint();
}

void TContinuousColorForm::LowColbtnClick() {
    if (Dialogs.ChooseColor(Low)) PaintBox1Paint();
}

void TContinuousColorForm::MVColbtnClick() {
    // The missing colour is not part of the scale, so nothing is redrawn.
    Dialogs.ChooseColor(Missing);
}

void TContinuousColorForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ShowEmptyCaption(*this); // the dialog has no caption
    // Only non-spontaneous shows run FormShow, that is, openings by the program rather than shows
    // from the window system.
    if (!event->spontaneous()) RunGuarded(Dialogs, [this] { FormShow(); });
}
