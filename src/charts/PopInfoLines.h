#pragma once

#include "platform/StringList.h"

class TPopNode;

/// The selection history the Info dialog shows for the population of `node`: "Selection
/// information for (sub-)population " + the node's text, an empty line, "Derived from
/// (sub-)population " + the parent's text for a node with a parent, then every line of the
/// population's DefScript in display form.
TStringList InfoSelectionLines(const TPopNode& node);
