/*
 * Checks the text offered as the non-transmitted allele's name, keeping the trimmed text for the
 * field and setting the error when it cannot be one allele name.
 */
#include "tools/NonTransmittedAllele.h"

#include "data/DataStore.h"
#include "data/ReservedWords.h"
#include "platform/Text.h"

TAlleleTextCheck CheckNonTransmittedAllele(std::string_view text) {
    TAlleleTextCheck check;
    check.Text = Trim(text);
    const std::string& t = check.Text;
    if (t.empty() || IsReservedWord(t) || SameText(t, ConfirmedNullSymbol) ||
        t.find_first_of("\";") != std::string::npos)
        check.Error = "Non-transmitted allele invalid";
    return check;
}
