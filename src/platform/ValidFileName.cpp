/*
 * Replaces path and wildcard characters in a text byte by byte, keeping its length.
 */
#include "platform/ValidFileName.h"

std::string MakeValidFileName(std::string_view text, bool replaceDots) {
    std::string name(text);
    for (char& c : name) {
        const bool invalid = c == '\\' || c == '/' || c == ':' || c == '|' || c == '?' || c == '*';
        if (invalid || (replaceDots && c == '.')) c = '_';
    }
    return name;
}
