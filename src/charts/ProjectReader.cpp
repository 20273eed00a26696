#include "charts/ProjectReader.h"

#include "charts/PopTree.h"
#include "charts/Populations.h"
#include "charts/ProjectFile.h"
#include "charts/ProjectWindowSteps.h"
#include "charts/SelectionScript.h"
#include "charts/ViewOptionsText.h"
#include "charts/ViewPop.h"
#include "data/Tokenizer.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>
#include <climits>

namespace {

/// The first two tokens of line `i` (empty when missing or when `i` is past the end).
struct TLineTokens {
    std::string First, Second;
};

TLineTokens Tokens(const TStringList& lines, int i) {
    TLineTokens tokens;
    int pos = 1;
    NextToken(i, pos, tokens.First, lines);
    NextToken(i, pos, tokens.Second, lines);
    return tokens;
}

std::string FirstToken(const TStringList& lines, int i) {
    std::string token;
    int pos = 1;
    NextToken(i, pos, token, lines);
    return token;
}

/// A line without any token.
bool IsBlank(const std::string& line) {
    return std::all_of(line.begin(), line.end(), IsSeparator);
}

/// True when the last line that is not blank has the first token "[FILE_END]" (any case).
bool EndsWithEndMark(const TStringList& lines) {
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (!IsBlank(lines[size_t(i)])) return UpperEquals(FirstToken(lines, i), "[FILE_END]");
    return false;
}

/// The first line after `i` that is not blank; the line count when there is none.
int NextNonBlank(const TStringList& lines, int i) {
    const int count = int(lines.size());
    i = std::max(i + 1, 0);
    while (i < count && IsBlank(lines[size_t(i)]))
        ++i;
    return std::min(i, count);
}

std::string NotFound(const std::string& key) {
    return "\"" + key + "\" not found";
}

/// The value token of line `i`, whose first token must read `upperKey` once upper-cased;
/// else Exception "ReadData: <key> not found".
std::string KeyValue(const TStringList& lines, int i, const char* upperKey, const char* key) {
    TLineTokens tokens = Tokens(lines, i);
    if (!UpperEquals(tokens.First, upperKey))
        throw Exception(std::string("ReadData: ") + key + " not found");
    return tokens.Second;
}

} // namespace

TProjectHeader ReadProjectHeader(const TStringList& lines) {
    TProjectHeader header;
    static const std::string VersionKey = "ArboluxFileVersion=";
    const std::string version = FirstToken(lines, 0);
    if (version.size() != VersionKey.size() + 2 ||
        version.compare(0, VersionKey.size(), VersionKey))
        throw Exception(NotFound("ArboluxFileVersion"));
    if (!TryStrToInt(std::string_view(version).substr(VersionKey.size()), header.Version))
        throw Exception("Invalid ArboluxFileVersion number");
    if (header.Version > ProjectFileVersion)
        throw Exception("Project file saved by newer version of Arbolux");

    TLineTokens dataFile = Tokens(lines, 1);
    if (dataFile.First != "DataFile") throw Exception(NotFound("DataFile"));
    header.DataFile = dataFile.Second;

    TLineTokens alleles = Tokens(lines, 2);
    if (alleles.First != "IBDAlleles") throw Exception(NotFound("IBDAlleles"));
    header.IBDAlleles = StrToInt(alleles.Second);
    return header;
}

std::string SkippedSectionsMessage(const std::vector<TSkippedSection>& skipped) {
    std::string text = "These populations could not be rebuilt from the data and were left out:";
    for (const TSkippedSection& section : skipped)
        text += "\n" + section.Name;
    return text;
}

const char* const EndedEarlyMessage =
    "The project file ends before its last line \"[FILE_END]\" and may have been cut short: "
    "only what it holds was read, and saving the project replaces the file with that.";

std::string ProjectOpenNotice(const std::vector<TSkippedSection>& skipped, bool endedEarly) {
    std::string text = endedEarly ? EndedEarlyMessage : "";
    if (!skipped.empty()) text += (text.empty() ? "" : "\n") + SkippedSectionsMessage(skipped);
    return text;
}

TProjectReader::TProjectReader(TProjectWindowSteps& steps, int alleles)
    : Steps(steps), Alleles(alleles), Index(PopTree) {}

void TProjectReader::ReadSections(const TStringList& lines) {
    for (int i = 3; i < int(lines.size()); ++i) {
        const std::string first = FirstToken(lines, i);
        if (UpperEquals(first, "[FILE_END]")) return;
        if (UpperEquals(first, "[SUBPOP")) ReadData(i, lines);
    }
    // A file cut short (a full disk, an interrupted copy) opens with what it holds; the
    // window says so before the user saves over it.
    LinesEnded = true;
}

void TProjectReader::ReadData(int& i, const TStringList& lines) {
    const TSectionHead head = ReadHead(i, lines);
    TPopNode* originNode = head.Origin < 0 ? nullptr : Index.FindNodeByPopId(head.Origin);
    TViewPop* origin = originNode ? originNode->Population() : nullptr;
    TSelectionScript script;
    ++i;
    const bool scriptRead = script.Read(i, lines, origin);
    TPopNode* node = scriptRead ? Rebuild(head, originNode, script) : nullptr;
    if (!scriptRead)
        SkippedSections.push_back({head.Name, head.Number == 0 ? TSkipReason::BaseScriptUnreadable
                                                               : TSkipReason::ScriptUnreadable});
    TViewPop* pop = node ? node->Population() : nullptr;
    if (pop) {
        pop->DefScript = std::move(script);
        node->Text = head.Name;
        pop->LastSub = head.LastSub;
        pop->Flag = head.Flag;
        node->ImageIndex = head.Flag;
    }

    // The line being examined; the blocks that follow the script are read into `pop` when
    // there is one and passed over otherwise.
    int at = NextNonBlank(lines, i);
    ReadNotes(at, lines, pop);
    int currentView = 0;
    if (FirstToken(lines, at) == "CurrentView") {
        if (!TryStrToInt(Tokens(lines, at).Second, currentView)) currentView = 0;
        at = NextNonBlank(lines, at);
    }
    ReadViews(at, lines, pop);
    // Both writers end every section here; any other line means a damaged section, whose
    // neighbours would otherwise be misread. The end of the lines ends a file cut short,
    // but not one that ends with its end mark, which a count too large has passed over.
    const bool atEnd = at >= int(lines.size());
    if (atEnd ? EndsWithEndMark(lines) : FirstToken(lines, at) != "[SUBPOP_END]")
        throw Exception("ReadData: SUBPOP_END not found");
    i = at;

    if (pop) {
        pop->CurrentView = currentView >= -1 && currentView < pop->ViewCount() ? currentView : 0;
        Steps.NodeChanged(*node);
    }
}

TProjectReader::TSectionHead TProjectReader::ReadHead(int& i, const TStringList& lines) {
    TSectionHead head;
    const TLineTokens first = Tokens(lines, i);
    if (first.First != "[SUBPOP") throw Exception("ReadData: SUBPOP not found");
    head.Number = StrToInt(first.Second);
    // The population counter is raised above every number read.
    if (head.Number < 0 || head.Number == INT_MAX)
        throw Exception("ReadData: invalid SUBPOP number");
    head.Name = KeyValue(lines, ++i, "NAME", "Name");
    head.Ordering = StrToInt(KeyValue(lines, ++i, "ORDERING", "Ordering"));
    head.LastSub = StrToInt(KeyValue(lines, ++i, "LASTSUB", "LastSub"));
    if (UpperEquals(FirstToken(lines, i + 1), "FLAG"))
        head.Flag = StrToInt(Tokens(lines, ++i).Second);
    head.Origin = StrToInt(KeyValue(lines, ++i, "ORIGIN", "Origin"));
    return head;
}

TPopNode* TProjectReader::Rebuild(const TSectionHead& head, TPopNode* originNode,
                                  const TSelectionScript& script) {
    auto skip = [&](TSkipReason reason) -> TPopNode* {
        SkippedSections.push_back({head.Name, reason});
        return nullptr;
    };
    if (head.Number == 0) {
        TPopNode* root = PopTree.Root();
        if (!root || root->ChildCount() != 0 || !root->Population())
            throw Exception("ReadData: NodeCount error");
        if (root->Population()->Ordering != head.Ordering)
            root->Population()->SetOrdering(head.Ordering);
        return root;
    }
    TViewPop* origin = originNode ? originNode->Population() : nullptr;
    if (!origin) return skip(TSkipReason::OriginAbsent);
    // A second population of a number would make the origins that name it ambiguous.
    if (Index.Contains(head.Number)) return skip(TSkipReason::NumberTaken);
    // The populations the reader makes have no selection, and each is left without one:
    // a script of lists is evaluated from its lines, in time of their length, not of the
    // origin's members (a project may hold thousands of small populations of one large
    // one); any other script is replayed on the origin's marks.
    std::vector<int32_t> selected;
    if (!script.SelectedByLists(*origin, selected)) {
        script.Apply(*origin);
        selected = origin->GetSelected();
        origin->ClearSelection();
    }
    if (selected.empty()) return skip(TSkipReason::NobodySelected);

    Steps.NodeAboutToBeAdded(originNode);
    TPopNode* node = originNode->AddChild(head.Name);
    Steps.NodeAdded(*node);
    TViewPop& pop = node->MakePopulation(head.Number);
    Index.Add(*node);
    pop.AddVPInds(selected);
    pop.AddView("&Overview", true);
    pop.Ordering = head.Ordering;
    return node;
}

void TProjectReader::ReadNotes(int& at, const TStringList& lines, TViewPop* pop) {
    const TLineTokens head = Tokens(lines, at);
    if (head.First != "[Notes") return;
    // The count says how many lines follow, whatever they hold.
    const int count = std::max(StrToInt(head.Second), 0);
    if (count > int(lines.size()) - 1 - at) throw Exception("ReadData: Notes_End not found");
    const int end = at + 1 + count;
    if (FirstToken(lines, end) != "[Notes_end]") throw Exception("ReadData: Notes_End not found");
    if (pop) pop->Notes.insert(pop->Notes.end(), lines.begin() + at + 1, lines.begin() + end);
    at = NextNonBlank(lines, end);
}

void TProjectReader::ReadViews(int& at, const TStringList& lines, TViewPop* pop) {
    const int count = int(lines.size());
    while (FirstToken(lines, at) == "[View") {
        int end = at + 1;
        while (end < count && FirstToken(lines, end) != "[View_end]")
            ++end;
        if (end == count) {
            at = count; // the block runs to the end of the file
            return;
        }
        if (pop) ReadView(*pop, TStringList(lines.begin() + at, lines.begin() + end));
        at = NextNonBlank(lines, end);
    }
}

void TProjectReader::ReadView(TViewPop& pop, const TStringList& block) {
    const TLineTokens head = Tokens(block, 0);
    // The writer puts the name between double quotes without escaping, so a name holding
    // one could not be written back.
    if (head.First != "[View" || head.Second.empty() || head.Second.find('"') != std::string::npos)
        throw Exception("ReadView: View not found");
    pop.AddView(head.Second, false);
    TView& view = *pop.Views.back();
    ReadViewOptions(view.Options, block, Alleles, false);
    view.Recalculate();
}
