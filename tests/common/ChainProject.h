#pragma once

#include "platform/StringList.h"

#include <string>

/// The lines of a project file after `header` (its first lines): a chain of sections 0 to
/// `depth` named P0, P1, ..., each made from the one before by the select line "2 1 C D"
/// (the root by none), ended by the file's end mark.
inline TStringList ChainProjectLines(int depth, TStringList header) {
    TStringList lines = std::move(header);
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
        if (k > 0) section.insert(section.begin() + 8, "2 1 C D");
        lines.insert(lines.end(), section.begin(), section.end());
    }
    lines.push_back("");
    lines.push_back("[FILE_END]");
    return lines;
}
