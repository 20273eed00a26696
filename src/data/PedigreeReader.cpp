#include "data/PedigreeReader.h"

#include "data/DataFileRead.h"
#include "data/DataStore.h"
#include "data/PedigreeBuild.h"
#include "data/PedigreeSort.h"
#include "data/ReadProgress.h"
#include "data/ReservedWords.h"
#include "data/Tokenizer.h"
#include "data/TraitColumns.h"
#include "platform/Exception.h"
#include "platform/Host.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// Above both sizes the pedigree is read under the progress dialog.
constexpr int ProgressMinIndividuals = 20;
constexpr int ProgressMinAlleles = 20;
// NameWidth in batch mode, where nothing is measured.
constexpr int32_t BatchNameWidth = 80;

struct TParentColumns {
    std::string_view First, Second;
    int32_t MotherColumn;
};
constexpr TParentColumns ParentColumnPairs[] = {
    {"PARENT1", "PARENT2", 2}, {"MOTHER", "FATHER", 0}, {"FATHER", "MOTHER", 1},
    {"FEMALE", "MALE", 0},     {"MALE", "FEMALE", 1},
};

// True when the words begin a header line; sets `motherColumn` then.
bool IsHeader(const std::vector<std::string>& words, int32_t& motherColumn) {
    if (words.size() < 3 || !UpperEquals(words[0], "NAME")) return false;
    for (const TParentColumns& pair : ParentColumnPairs)
        if (UpperEquals(words[1], pair.First) && UpperEquals(words[2], pair.Second)) {
            motherColumn = pair.MotherColumn;
            return true;
        }
    return false;
}

// Reads the optional header line: the trait columns and MotherColumn. Without a header the
// first line stays current as the first individual's line.
void ReadHeaderLine(TInTextfile& f) {
    f.Col = 1;
    f.SkipBlanksAndComments();
    std::vector<std::string> words = f.NextWordsToComment();
    int32_t motherColumn = 2;
    if (IsHeader(words, motherColumn)) {
        MotherColumn = motherColumn;
        for (size_t k = 3; k < words.size(); ++k) {
            TIndivDatum& column = IndivDatum.emplace_back();
            column.Name = words[k];
            column.Type = ttInteger;
        }
        f.ReadLine();
    } else if (words.size() == 3) {
        MotherColumn = 2;
    } else {
        throw Exception("Error in first line of pedigree: " + Excerpt(f.Line));
    }
}

// Collects the individual lines up to the end of the file or a reserved word.
TStringList CollectIndividualLines(TInTextfile& f) {
    TStringList lines;
    f.Col = 1;
    for (;;) {
        f.SkipBlanksAndComments();
        int itemCol = f.Col;
        std::string_view word = f.NextWordView();
        if (word.empty()) break;
        if (IsReservedWord(word)) {
            if (!IsGroupKeyword(word))
                throw Exception("Error in Individual name in pedigree: " + Excerpt(word));
            break;
        }
        // An empty name ("") would mark an unfilled slot; it is no name.
        if (ScanItem(itemCol, f.Line).empty())
            throw Exception("Error in Individual name in pedigree: " + Excerpt(f.Line));
        lines.push_back(f.Line);
        f.ReadLine();
    }
    if (lines.empty()) throw Exception("No individuals in pedigree");
    return lines;
}

void ShowPedigreeProgress(int individuals) {
    THost* host = WindowHost();
    if (!host || individuals <= ProgressMinIndividuals || NALLELES <= ProgressMinAlleles) return;
    host->SetProgressSection("Pedigree");
    host->SetProgressItem("");
    host->SetProgressBarVisible(false);
    host->SetProgressRange(individuals);
    host->ClearStopRequested();
    host->SetMainWindowEnabled(false);
    host->ShowProgressDialog();
}

// Builds the individuals from the sorted lines and returns each trait column's value
// texts (views into the lines), one per individual.
std::vector<std::vector<std::string_view>> BuildIndividuals(const TStringList& sorted) {
    THost* host = WindowHost();
    NameWidth = host ? host->ListTextWidth(UnknownSymbols[0]) : BatchNameWidth;
    // Grown line by line: a header of many trait columns allocates only for the values that
    // the lines hold.
    std::vector<std::vector<std::string_view>> values(IndivDatum.size());
    TPedigreeBuilder builder;
    for (size_t v = 0; v < sorted.size(); ++v) {
        const std::string& line = sorted[v];
        int pos = 1;
        std::string name(ScanItem(pos, line));
        std::string_view parent1 = ScanItem(pos, line);
        std::string_view parent2 = ScanItem(pos, line);
        if (host) NameWidth = std::max(NameWidth, int32_t(host->ListTextWidth(name)));
        builder.AddIndiv(name, parent1, parent2);
        for (auto& column : values) {
            std::string_view value = ScanItem(pos, line);
            if (value.empty()) throw Exception("not enough data at individual " + Excerpt(name));
            column.push_back(value);
        }
        std::string_view extra = ScanItem(pos, line);
        if (!extra.empty() && extra[0] != ';')
            throw Exception("too many data at individual " + Excerpt(name));
    }
    return values;
}

void SetNumericNames() {
    NamesNumeric = true;
    for (TIndiv& ind : Indiv)
        if (!TryStrToInt(ind.Name, ind.NumName)) {
            NamesNumeric = false;
            return;
        }
}

} // namespace

void ReadPedigree(TDataFileRead& read) {
    TInTextfile& f = *read.File;
    IndivDatum.clear();
    ReadHeaderLine(f);
    TStringList lines = CollectIndividualLines(f);
    const int n = int(lines.size());
    ShowPedigreeProgress(n);

    const TStringList sorted = SortPedigree(std::move(lines));
    ReaderProcessMessages();
    StopTest();

    Indiv.assign(size_t(n), TIndiv());
    const std::vector<std::vector<std::string_view>> values = BuildIndividuals(sorted);
    SetNumericNames();
    for (size_t t = 0; t < values.size(); ++t)
        TypeTraitColumn(IndivDatum[t], values[t]);
}
