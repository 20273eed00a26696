/*
 * Writes one population's [SUBPOP] section of the project file: its header values, its DefScript,
 * its notes with their line count, then every view after the first with its options.
 */
#include "charts/PopTree.h"
#include "charts/ViewOptionsText.h"
#include "charts/ViewPop.h"
#include "data/TextHelpers.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"

void TViewPop::WriteSection(TStringList& lines) const {
    // This throws before any line is pushed, so `lines` stays unchanged for a population without a
    // node.
    if (!Node) throw Exception("TViewPop::WriteSection : population without tree node");
    const TPopNode* parent = Node->Parent();
    // A root node, or a parent without a population, writes Origin -1.
    const TViewPop* origin = parent ? parent->Population() : nullptr;

    lines.push_back("");
    lines.push_back("[SUBPOP " + IntToStr(PopNr) + " ]");
    lines.push_back("Name " + QuoteName(Node->Text));
    lines.push_back("Ordering " + IntToStr(Ordering));
    lines.push_back("LastSub " + IntToStr(LastSub));
    lines.push_back("Flag " + IntToStr(Flag));
    lines.push_back("Origin " + IntToStr(origin ? origin->PopNr : -1));
    // The script is written in file form (false), unlike the display form used by the Info dialog.
    DefScript.Write(false, lines);
    lines.push_back("");
    lines.push_back("[Notes " + IntToStr(int64_t(Notes.size())) + " lines]");
    lines.insert(lines.end(), Notes.begin(), Notes.end());
    lines.push_back("[Notes_end]");
    lines.push_back("");
    lines.push_back("CurrentView " + IntToStr(CurrentView));
    // View 0 is the built-in overview, which the reader makes itself.
    for (size_t i = 1; i < Views.size(); ++i) {
        lines.push_back("");
        lines.push_back("[View \"" + Views[i]->Name + "\"]");
        WriteViewOptions(Views[i]->Options, lines, false);
        lines.push_back("[View_end]");
    }
    lines.push_back("");
    lines.push_back("[SUBPOP_END]");
}
