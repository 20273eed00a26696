/*
 * Runs Select Relatives on the individual at CurrentViewPop's CurrentVPI. The window first gives
 * up its tab's selection, then the dialog is shown, and the population applies the chosen rule
 * before the tab is shown again.
 */
#include "app/list/SelectRelativesCommand.h"

#include "app/list/SelectDlgForm.h"
#include "app/list/SelectRelativesWindow.h"
#include "charts/Populations.h"
#include "charts/ViewPop.h"

TSelectRelativesCommand::TSelectRelativesCommand(TSelectDlgForm& dialog,
                                                 TSelectRelativesWindow& window)
    : Dialog(dialog), Window(window) {}

void TSelectRelativesCommand::Execute() {
    Window.MainTabctrlChanging();
    TViewPop* pop = CurrentViewPop;
    if (!pop || pop->CurrentVPI < 0 || pop->CurrentVPI >= pop->VPICount()) return;
    const int base = pop->CurrentVPI;
    // The population is compared again after the dialog closes, so a population that was replaced
    // meanwhile gets no rule.
    if (Dialog.exec() != QDialog::Accepted || CurrentViewPop != pop) return;
    // A generation text that is not an integer ends the command without a word.
    const std::optional<TSelectValues> values = Dialog.Values();
    if (!values) return;
    const TSelectValues& v = *values;
    pop->SelectRelatives(base, v.Ancestors, v.Progeny, v.Line, v.Select, v.Sibs, v.ProgParents);

    // The guard turns KeepListVisible on for MainTabctrlChange and turns it off when the scope
    // ends, also when the refill throws.
    struct TKeepVisible {
        TSelectRelativesWindow& Window;
        explicit TKeepVisible(TSelectRelativesWindow& window) : Window(window) {
            Window.KeepListVisible(true);
        }
        ~TKeepVisible() { Window.KeepListVisible(false); }
    } keep(Window);
    Window.MainTabctrlChange();
}
