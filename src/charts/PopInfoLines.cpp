/*
 * Builds the Info dialog's selection lines. A node without a population gets only the header lines
 * and no script lines.
 */
#include "charts/PopInfoLines.h"

#include "charts/PopTree.h"
#include "charts/ViewPop.h"

TStringList InfoSelectionLines(const TPopNode& node) {
    TStringList lines{"Selection information for (sub-)population " + node.Text, ""};
    if (node.Parent()) lines.push_back("Derived from (sub-)population " + node.Parent()->Text);
    if (const TViewPop* pop = node.Population()) pop->DefScript.Write(true, lines);
    return lines;
}
