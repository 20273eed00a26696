/*
 * Fulfils the view's options-editor interface by delegating to TOptionsForm::Edit.
 */
#include "app/options/OptionsFormEditor.h"

#include "app/options/OptionsForm.h"

bool TOptionsFormEditor::EditViewOptions(TViewOptions& options) {
    return Form.Edit(options);
}
