#pragma once

#include "platform/StringList.h"

/// The lines of a project over the golden data file "family.txt" whose sections are
/// nested `depth` deep: the base section P0, then P1 made from P0, P2 from P1, ..., each
/// selecting C and D.
TStringList NestedProjectLines(int depth);
