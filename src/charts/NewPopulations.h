#pragma once

#include <string>
#include <vector>

class TPopNode;
class TViewPop;

// The populations the tree's commands make: a sub-population of the selected members of a
// population (Create Subpop) and a combination of several populations under the root.

/// The name of the next sub-population of `origin`: its LastSub grows by one and the name is
/// the text of its node + "-" + LastSub (Pop gets Pop-1, Pop-2, ..., Pop-1 gets Pop-1-1).
/// The suffix is never reused, also after a sub-population was deleted. Raises Exception
/// for a population without a tree node.
std::string NextSubpopName(TViewPop& origin);

/// Fills `sub`, a new and empty population, with the selected members of `origin`: every
/// selection change of `origin` since its last snapshot is recorded into its SelScript,
/// which `sub` takes as its DefScript; the members are added at once; `sub` gets the view
/// "&Overview", laid out. `origin` keeps its selection and its script.
void FillSubpop(TViewPop& sub, TViewPop& origin);

/// "Combination_" + the smallest i >= 1 for which no child of `root` has that text, the
/// texts compared after upper-casing the letters a to z.
std::string CombinationName(const TPopNode& root);

/// Fills `combination`, a new and empty population under the root, with every member of
/// the populations of `nodes`, each once. Its notes are "This node combines all individuals
/// from the following nodes:" and the text of every node in the given order; its DefScript
/// is one select line of all its members, which rebuilds it from the base population; it
/// gets the view "&Overview", laid out, and no selection.
void FillCombination(TViewPop& combination, const std::vector<const TPopNode*>& nodes);
