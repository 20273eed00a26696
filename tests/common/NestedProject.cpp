/*
 * Builds a project file as a list of lines. It has a fixed header, then one subpopulation section
 * for each level from 0 to depth, each naming the level before as its origin, and finally the end
 * marker.
 */
#include "common/NestedProject.h"

#include <string>

TStringList NestedProjectLines(int depth) {
    TStringList lines = {"ArboluxFileVersion=10", "DataFile \"family.txt\"", "IBDAlleles 4"};
    // Runs depth + 1 times, so depth 0 yields only the base section P0, whose origin is -1.
    for (int k = 0; k <= depth; ++k) {
        const std::string n = std::to_string(k);
        TStringList section = {"",
                               "[SUBPOP " + n + " ]",
                               "Name P" + n,
                               "Ordering 1",
                               "LastSub 0",
                               "Flag 0",
                               "Origin " + std::to_string(k - 1),
                               k == 0 ? "SelLines 0" : "SelLines 1",
                               "",
                               "[Notes 0 lines]",
                               "[Notes_end]",
                               "",
                               "CurrentView 0",
                               "",
                               "[SUBPOP_END]"};
        // Index 8 comes right after the SelLines line, so every section except P0 carries this
        // line there.
        if (k > 0) section.insert(section.begin() + 8, "2 1 C D");
        lines.insert(lines.end(), section.begin(), section.end());
    }
    lines.push_back("");
    lines.push_back("[FILE_END]");
    return lines;
}
