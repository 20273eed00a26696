#pragma once

#include "platform/StringList.h"

class TView;
struct THitResult;

/// What the information memo says about the thing under the mouse on `view`'s chart.
///
/// For a member's box: its name (with " (selected)" or " (not selected)" when the view's
/// InfoSelected is set); with InfoParents "Founder", the two parent lines of a cross
/// ("Female parent: A", ... by the parent convention) or "Parent : A" for the one-parent
/// types; an empty line; then "name: value" for every trait column whose InfoTraits flag is
/// set, a missing value written as MissingValueText(). For a crossing symbol: the type's
/// word ("Cross", "Selfing", "DHproduction", "Mutation", "Cloning"), its parents as above,
/// "Offspring:" and the name of every child of the crossing in the data set, members or not.
/// An unknown parent is "?". Nothing for a hit on neither.
TStringList ChartInfoLines(const TView& view, const THitResult& hit);
