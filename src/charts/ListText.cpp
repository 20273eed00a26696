/*
 * Picks the text of one parent column from the individual's crossing; the column 1 text depends on
 * the crossing type.
 */
#include "charts/ListText.h"

#include "charts/ViewPop.h"
#include "data/DataStore.h"

std::string ListParentText(const TViewPop& population, int g, int column) {
    const TCrossing* x = Indiv[size_t(g)].Crossing;
    if (!x) return MissingValueText();
    auto memberName = [&](int32_t parent) {
        return population.ContainsIndiv(parent) ? Indiv[size_t(parent)].Name : MissingValueText();
    };
    if (column == 0) return memberName(x->Parent1);
    switch (x->Type) {
    case ctCross:
        return memberName(x->Parent2);
    case ctSelfing:
        // Selfing repeats the first parent and skips the member check.
        return x->Parent1 >= 0 ? Indiv[size_t(x->Parent1)].Name : MissingValueText();
    case ctDH:
    case ctMutation:
    case ctVegProp:
        return CrossTypeIndicators[x->Type];
    default:
        return MissingValueText();
    }
}
