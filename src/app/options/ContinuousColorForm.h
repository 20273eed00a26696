#pragma once

#include "app/dialogs/Dialogs.h"
#include "platform/Color.h"
#include "platform/Metafile.h"

#include <memory>

#include <QDialog>

class QPushButton;
class TMetafileBox;

/// The colour dialog of a continuous trait: the colours of the highest and the lowest
/// value, shown as a colour scale between them, and the colour of missing values. Each
/// button starts the colour dialog at its colour.
///
/// Caller protocol:
///     form.SetColors(options.LoCol, options.HiCol, options.MVCol);
///     if (form.exec() == QDialog::Accepted) { options.LoCol = form.LowColor(); ... }
class TContinuousColorForm : public QDialog {
    Q_OBJECT
public:
    /// The size of the scale's paint box.
    static constexpr int ScaleWidth = 41;
    static constexpr int ScaleHeight = 153;
    /// The size of the dialog's client area when it opens.
    static constexpr int ClientWidth = 119, ClientHeight = 343;

    /// `dialogs` shows the colour dialog and what escapes a slot.
    TContinuousColorForm(TDialogs& dialogs, QWidget* parent);

    void SetColors(TColor low, TColor high, TColor missing);
    TColor HighColor() const { return High; }
    TColor LowColor() const { return Low; }
    TColor MVColor() const { return Missing; }

    /// The recording of the scale that the paint box shows.
    const std::shared_ptr<const TMetafile>& Scale() const;

    // The handlers, bound to the widgets.
    void FormShow();
    /// Records the scale from HighColor to LowColor and shows it in the paint box.
    void PaintBox1Paint();
    void HiColbtnClick();
    void LowColbtnClick();
    void MVColbtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDialogs& Dialogs;
    TColor High = clRed;
    TColor Low = clBlue;
    TColor Missing = clWhite;
    QPushButton* HiColbtn;
    TMetafileBox* PaintBox1;
    QPushButton* LowColbtn;
    QPushButton* MVColbtn;
};
