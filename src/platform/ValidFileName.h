#pragma once

#include <string>
#include <string_view>

/// The text as a file name: every "\", "/", ":", "|", "?" and "*" becomes "_", and with
/// `replaceDots` every "." too; every other byte (blanks and "&" included) stays. The save
/// commands propose population name + "-" + tab caption made valid this way.
std::string MakeValidFileName(std::string_view text, bool replaceDots);
