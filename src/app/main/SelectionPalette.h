#pragma once

class QWidget;

/// Gives the widget's inactive selection the colours of its active one, so that a list or
/// tree shows its selection as clearly when it does not have the focus.
void KeepSelectionVisible(QWidget* widget);
