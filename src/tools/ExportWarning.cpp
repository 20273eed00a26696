/*
 * Picks one of four warning texts from whether individuals were added and whether semi-founders
 * remain. Both texts for remaining semi-founders end with a line pointing to the file's list.
 */
#include "tools/ExportWarning.h"

#include "data/DataStore.h"
#include "platform/NumberText.h"

std::string ExportWarning(int added, bool semiFoundersRemain) {
    if (!semiFoundersRemain) {
        // A count of zero or less counts as nobody added.
        if (added <= 0) return "";
        return "Warning: " + IntToStr(added) +
               " individuals added to avoid exporting semi-founders";
    }
    const std::string seeList = "(see list in export file)";
    if (added <= 0)
        return "Warning: exported data contain semi-founders and may be incompatible with Quilven" +
               NewLine + seeList;
    return "Warning: " + IntToStr(added) +
           " individuals added trying to avoid exporting semi-founders but not successful," +
           NewLine + "may be incompatible with Quilven" + NewLine + seeList;
}
