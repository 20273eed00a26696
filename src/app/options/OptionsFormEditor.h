#pragma once

#include "app/view/ViewWindow.h"

class TOptionsForm;

/// The view-options dialog as the View Options command reaches it: TOptionsForm::Edit.
class TOptionsFormEditor : public TViewOptionsEditor {
public:
    explicit TOptionsFormEditor(TOptionsForm& form) : Form(form) {}

    bool EditViewOptions(TViewOptions& options) override;

private:
    TOptionsForm& Form;
};
