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

TProjectReader::TProjectReader(TProjectWindowSteps& steps, int alleles)
    : Steps(steps), Alleles(alleles), Index(PopTree) {}

void TProjectReader::ReadSections(const TStringList& lines) {
    for (int i = 3; i < int(lines.size()); ++i) {
        const std::string first = FirstToken(lines, i);
        if (UpperEquals(first, "[FILE_END]")) return;
        if (UpperEquals(first, "[SUBPOP")) ReadData(i, lines);
    }
    // A file cut short must not open with fewer populations.
    throw Exception(NotFound("[FILE_END]"));
}

void TProjectReader::ReadData(int& i, const TStringList& lines) {
    const TLineTokens head = Tokens(lines, i);
    if (head.First != "[SUBPOP") throw Exception("ReadData: SUBPOP not found");
    const int number = StrToInt(head.Second);
    // The population counter is raised above every number read.
    if (number < 0 || number == INT_MAX) throw Exception("ReadData: invalid SUBPOP number");
    const std::string name = KeyValue(lines, ++i, "NAME", "Name");
    const int ordering = StrToInt(KeyValue(lines, ++i, "ORDERING", "Ordering"));
    const int lastSub = StrToInt(KeyValue(lines, ++i, "LASTSUB", "LastSub"));
    int flag = 0;
    if (UpperEquals(FirstToken(lines, i + 1), "FLAG")) flag = StrToInt(Tokens(lines, ++i).Second);
    const int originNumber = StrToInt(KeyValue(lines, ++i, "ORIGIN", "Origin"));

    TPopNode* originNode = originNumber < 0 ? nullptr : Index.FindNodeByPopId(originNumber);
    TViewPop* origin = originNode ? originNode->Population() : nullptr;
    TSelectionScript script;
    ++i;
    const bool scriptRead = script.Read(i, lines, origin);

    // The population the section describes, when it can be made.
    TPopNode* node = nullptr;
    auto skip = [&](TSkipReason reason) { SkippedSections.push_back({name, reason}); };
    if (!scriptRead) {
        skip(number == 0 ? TSkipReason::BaseScriptUnreadable : TSkipReason::ScriptUnreadable);
    } else if (number == 0) {
        node = PopTree.Root();
        if (!node || node->ChildCount() != 0 || !node->Population())
            throw Exception("ReadData: NodeCount error");
        if (node->Population()->Ordering != ordering) node->Population()->SetOrdering(ordering);
    } else if (!origin) {
        skip(TSkipReason::OriginAbsent);
    } else if (Index.Contains(number)) {
        // A second population of a number would make the origins that name it ambiguous.
        skip(TSkipReason::NumberTaken);
    } else {
        script.Apply(*origin);
        const std::vector<int32_t> selected = origin->GetSelected();
        origin->ClearSelection();
        if (selected.empty()) {
            skip(TSkipReason::NobodySelected);
        } else {
            Steps.NodeAboutToBeAdded(originNode);
            node = originNode->AddChild(name);
            Steps.NodeAdded(*node);
            TViewPop& made = node->MakePopulation(number);
            Index.Add(*node);
            made.AddVPInds(selected);
            made.AddView("&Overview", true);
            made.Ordering = ordering;
        }
    }
    TViewPop* pop = node ? node->Population() : nullptr;
    if (pop) {
        pop->DefScript = std::move(script);
        node->Text = name;
        pop->LastSub = lastSub;
        pop->Flag = flag;
    }

    // The notes block: its count says how many lines follow, whatever they hold.
    int at = NextNonBlank(lines, i);
    TLineTokens tokens = Tokens(lines, at);
    if (tokens.First == "[Notes") {
        const int count = std::max(StrToInt(tokens.Second), 0);
        if (count > int(lines.size()) - 1 - at) throw Exception("ReadData: Notes_End not found");
        const int end = at + 1 + count;
        if (FirstToken(lines, end) != "[Notes_end]")
            throw Exception("ReadData: Notes_End not found");
        if (pop) pop->Notes.insert(pop->Notes.end(), lines.begin() + at + 1, lines.begin() + end);
        i = end;
        at = NextNonBlank(lines, i);
        tokens = Tokens(lines, at);
    }

    int currentView = 0;
    if (tokens.First == "CurrentView") {
        if (!TryStrToInt(tokens.Second, currentView)) currentView = 0;
        i = at;
        at = NextNonBlank(lines, i);
        tokens = Tokens(lines, at);
    }

    const int count = int(lines.size());
    while (tokens.First == "[View") {
        int end = at + 1;
        while (end < count && FirstToken(lines, end) != "[View_end]")
            ++end;
        if (end == count) {
            at = count; // the block runs to the end of the file
            break;
        }
        if (pop) ReadView(*pop, TStringList(lines.begin() + at, lines.begin() + end));
        i = end;
        at = NextNonBlank(lines, i);
        tokens = Tokens(lines, at);
    }
    // Both writers end every section here; any other line means a damaged section, whose
    // neighbours would otherwise be misread.
    if (FirstToken(lines, at) != "[SUBPOP_END]") throw Exception("ReadData: SUBPOP_END not found");
    i = at;

    if (pop) {
        pop->CurrentView = currentView >= -1 && currentView < pop->ViewCount() ? currentView : 0;
        Steps.NodeChanged(*node);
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
