#pragma once

#include "charts/PopLists.h"
#include "charts/SelectionScript.h"
#include "charts/View.h"
#include "platform/StringList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TPopNode;

/// Parent lines of the relatives selection.
constexpr int ParentLine1 = 0;
constexpr int ParentLine2 = 1;
constexpr int BothParentLines = 2;

/// One population: a set of individuals of the data set with its selection, the scripts
/// that made it and that record its selection, notes, views and the order of its list.
///
/// Members are kept in ascending order of their global index; a member's position in
/// `VPInd` is its VPI. Because parents come before their offspring in Indiv, a member's
/// member parents have smaller VPIs than the member itself.
class TViewPop {
public:
    /// A population of the tree. `number` < 0 takes NextPopNr, which then grows by one; a
    /// number >= 0 is kept and raises NextPopNr above it. Tree populations are made through
    /// TPopNode::MakePopulation, which gives them to their node; `node` may be null here.
    TViewPop(TPopNode* node, int number);
    /// A population outside the tree (number -2, no node); NextPopNr is not touched.
    TViewPop();
    /// Deletes the views (last first) and clears CurrentViewPop and ViewsSourcePop when
    /// they point here.
    ~TViewPop();
    TViewPop(const TViewPop&) = delete;
    TViewPop& operator=(const TViewPop&) = delete;

    int VPICount() const { return int(VPInd.size()); }
    int ViewCount() const { return int(Views.size()); }
    int SelSnapshotCount() const { return int(SelSnapshot.size()); }

    // Members. Adding members puts the list back into member order and clears every
    // selection mark, so callers add members first and select afterwards.

    /// Adds individual `g` and returns its VPI. Raises "TViewPop::AddVPInd : I not valid"
    /// for an index outside the data set and "TViewPop::AddVPInd : Indiv[g] already in
    /// VPInd" for a member; the population is then unchanged.
    int AddVPInd(int g);
    /// Adds many individuals at once, in O(n log n). Raises as AddVPInd, naming the first
    /// offending index in the given order, and then adds none of them.
    void AddVPInds(const std::vector<int32_t>& globals);
    /// VPI of individual `g`, or -1 when it is outside the data set or not a member.
    int IndexOfIndiv(int g) const;
    bool ContainsIndiv(int g) const { return IndexOfIndiv(g) != -1; }
    /// VPI of the member with exactly this name (case-sensitive), or -1.
    int IndexOfName(std::string_view name) const;
    /// Adds every member of `other`, which must share none with this population. With
    /// `addParents` the missing parent of every semi-founder is added as well, repeatedly,
    /// until no semi-founder has a known missing parent. Returns 0 without `addParents`;
    /// otherwise the number of parents added, negated when a semi-founder with an unknown
    /// parent remains, and MissingInt (-2147483647) when nobody was added and one remains.
    int AddIndividuals(const TViewPop& other, bool addParents);

    // Founders.

    /// True when member `vpi` has no parental crossing or no parent that is a member.
    /// Raises "TViewPop::IsVPFounder: invalid VPI" for a VPI outside the population.
    bool IsVPFounder(int vpi) const;
    /// True when member `vpi` comes from a cross with exactly one member parent. Raises
    /// like IsVPFounder.
    bool IsVPSemiFounder(int vpi) const;
    /// Sets FounderMark of every population founder from which member `vpi` descends
    /// within the population (of the member itself when it is a founder).
    void MarkFounderAncestors(int vpi);
    /// Marks in FounderMark the founder family of member `vpi`: the founders above it and
    /// all their descendants in the population without an unmarked member parent. Resets
    /// the marks and the visited flags of the members' crossings first. False, with all
    /// marks 0, for a VPI outside the population.
    bool MarkFounderFamilies(int vpi);
    /// The smallest stripOf[first member child] - stripOf[i] over every marked member i
    /// (FounderMark) and every crossing of i with a member parent that is not marked; the
    /// first member child in the crossing's child order counts, a crossing without one does
    /// not. 2147483647 when there is no such crossing. `stripOf` has one entry per member.
    int CalcMinGenerationGap(const std::vector<int32_t>& stripOf) const;

    // Selection.

    /// Global indices of the selected members, ascending.
    std::vector<int32_t> GetSelected() const;
    /// Clears every mark, the current selection script and its snapshot.
    void ClearSelection();
    /// Sets the mark `value` on the ancestors of member `vpi` up to `generations` back,
    /// following parent 1 links (line 0), parent 2 links (line 1) or both (line 2) at every
    /// generation; a selfing or one-parent crossing is followed on any line. The member
    /// itself is not changed.
    void SelectAncestors(int vpi, int generations, int line, uint8_t value);
    /// Sets the mark `value` on the member progeny of member `vpi` down to `generations`,
    /// through the crossings where the member (and at later generations the child) is
    /// parent 1 (line 0), parent 2 (line 1) or either (line 2). With `progParents` the
    /// other member parents of every crossing that gave member progeny are marked too.
    void SelectProgeny(int vpi, int generations, int line, uint8_t value, bool progParents);
    /// Sets the mark `value` on every member child of the parental crossing of member
    /// `vpi`, the member itself included.
    void SelectSibs(int vpi, uint8_t value);
    /// Appends to SelScript what changed since the snapshot (a deselect line, then a select
    /// line) and takes a new snapshot. A change of member `vpi` alone is not recorded; pass
    /// -1 to record every change.
    void RecordSelectionChange(int vpi);
    /// The select-relatives command on member `base`: records the changes since the
    /// snapshot, applies the rule line made of the arguments (which also sets the base's own
    /// mark, as its replay does), appends that line to SelScript and takes a new snapshot.
    /// A line outside 0..2 becomes 2. Does nothing and returns false for an invalid VPI.
    bool SelectRelatives(int base, int ancestors, int progeny, int line, bool select, bool sibs,
                         bool progParents);

    void SetOrdering(int value) { Ordering = value; }

    // Views.

    /// Appends a view and makes it current; returns the new view count.
    int AddView(const std::string& name, bool overview);
    /// Deletes the first view from view 1 on with exactly this name (the overview view 0
    /// stays); the current view index follows. Returns the view count.
    int DeleteView(const std::string& name);
    /// Deletes view `index` when it is a user view (1 .. ViewCount - 1); otherwise nothing
    /// changes. When CurrentView is at or after it, CurrentView moves one down, so the view
    /// to the left of a deleted current view becomes current. Returns the view count.
    int DeleteViewAt(int index);

    // The individuals list.

    /// Sorts the display order by column `column` (0 number, 1 name, 2 and 3 the parents,
    /// 4 + t trait t) and flips that column's direction, so repeated sorts alternate
    /// ascending and descending. Ties keep the order before the sort (reversed for a
    /// descending number, name or parent column), so sorts by several columns nest.
    void SortList(int column);
    void SortByNumber();
    void SortByName();
    /// Parent column k: 0 parent 1, 1 parent 2.
    void SortByParent(int k);
    void SortByTrait(int t);
    /// The list as tab-separated lines in display order, with a header line when `header`.
    TStringList ExportList(bool header) const;

    // The project file.

    /// Appends the population's section of a project file: "[SUBPOP n ]", the keys Name,
    /// Ordering, LastSub, Flag and Origin (the number of the parent node's population, -1
    /// for the root), the "SelLines" block of DefScript, the notes block with its line
    /// count, "CurrentView" and one "[View" block per view but the overview, then
    /// "[SUBPOP_END]". Raises Exception for a population without a tree node.
    void WriteSection(TStringList& lines) const;

    /// 0 for the base population; -2 for a population outside the tree.
    int PopNr;
    /// Number in the name of the last sub-population made from this one.
    int LastSub = 0;
    /// User flag 0..4.
    int Flag = 0;
    /// The population's node in the tree (its text is the population's name), or null.
    TPopNode* Node = nullptr;
    /// Global indices of the members, strictly ascending.
    std::vector<int32_t> VPInd;
    /// The script that selects this population's members from its origin.
    TSelectionScript DefScript;
    /// VPI of the current individual, -1 none.
    int CurrentVPI = -1;
    /// Index of the current view, -1 when the individuals list is shown.
    int CurrentView = -1;
    /// Selection mark per member (1 selected).
    std::vector<uint8_t> Sel;
    /// Work marks of the founder marking, one per member once used.
    std::vector<uint8_t> FounderMark;
    /// Global indices of the members selected at the last recorded selection change.
    std::vector<int32_t> SelSnapshot;
    /// Stored and written by project files; nothing interprets it.
    int Ordering = 1;
    /// The selection history since the selection was last cleared.
    TSelectionScript SelScript;
    /// Display order of the individuals list.
    TVPIndList IndList;
    /// Per list column number, name, parent 1, parent 2: 1 when the next sort descends.
    uint8_t SortDown[4] = {0, 0, 0, 0};
    /// The same per trait column.
    std::vector<uint8_t> TraitSortDown;
    /// Crossings in the order of the first layout of any of the views.
    TVPCrossList CrossList;
    /// The views; view 0 is the built-in overview.
    std::vector<std::unique_ptr<TView>> Views;
    /// The population's notes.
    TStringList Notes;

private:
    /// VPIs of the parents of member `vpi` (-1 when unknown or not a member); false when
    /// the member has no parental crossing.
    bool MemberParents(int vpi, int& p1, int& p2) const;
    void ResetOrderAndSelection();
};

/// Makes the base population of `node`: every individual of the data set, and the view
/// "Overview" with the overview flag. The node owns it.
TViewPop& CreateRootPop(TPopNode& node);

/// The selection mark, in CurrentViewPop, of the member a list item shows; false without
/// a current population.
bool IsItemSelected(const TVPIndItem& item);
