#include "data/PedigreeReader.h"

#include "data/DataFileRead.h"
#include "data/DataStore.h"
#include "data/PedigreeBuild.h"
#include "data/PedigreeNames.h"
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
#include <cstring>
#include <memory_resource>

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

// The individual lines of the section: copies of their texts, kept together in big
// blocks, and where their first items lie.
struct TIndividualLines {
    THugePageResource Memory;
    std::pmr::monotonic_buffer_resource Texts{size_t(1) << 20, &Memory};
    THugeVector<TPedigreeLine> Lines;
};

// Collects the individual lines up to the end of the file or a reserved word.
void CollectIndividualLines(TInTextfile& f, TIndividualLines& collected) {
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
        char* text = static_cast<char*>(collected.Texts.allocate(f.Line.size(), 1));
        std::memcpy(text, f.Line.data(), f.Line.size());
        collected.Lines.emplace_back(std::string_view(text, f.Line.size()));
        f.ReadLine();
    }
    if (collected.Lines.empty()) throw Exception("No individuals in pedigree");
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

// Where each line's trait values begin, and whether it holds one value per trait column,
// found in line order; the errors are raised in pedigree order, with the build.
enum TValueCount : uint8_t { vcRight, vcTooFew, vcTooMany };
struct TLineValues {
    THugeVector<int32_t> Pos;
    THugeVector<uint8_t> Count;
};

TLineValues FindValues(const THugeVector<TPedigreeLine>& lines) {
    const size_t columns = IndivDatum.size();
    TLineValues values;
    values.Pos.resize(lines.size());
    values.Count.resize(lines.size(), vcRight);
    for (size_t l = 0; l < lines.size(); ++l) {
        const std::string_view text = lines[l].Line();
        int pos = lines[l].ValuesPos();
        values.Pos[l] = pos;
        size_t t = 0;
        while (t < columns && !ScanItem(pos, text).empty())
            ++t;
        if (t < columns) {
            values.Count[l] = vcTooFew;
        } else {
            std::string_view extra = ScanItem(pos, text);
            if (!extra.empty() && extra[0] != ';') values.Count[l] = vcTooMany;
        }
    }
    return values;
}

// Builds the individuals from the lines in pedigree order and makes their names known to
// FindIndiv; returns the slot of each line.
THugeVector<int32_t> BuildIndividuals(const THugeVector<TPedigreeLine>& lines,
                                      TPedigreeNames& resolved, const THugeVector<int32_t>& order,
                                      const THugeVector<uint8_t>& valueCounts) {
    THost* host = WindowHost();
    NameWidth = host ? host->ListTextWidth(UnknownSymbols[0]) : BatchNameWidth;
    const THugeVector<TLineNames>& names = resolved.Of;
    // The slot that holds the name of each line, by the first line of the name; -1 until
    // it is built.
    THugeVector<int32_t> slotOfName(lines.size(), -1);
    auto slotOf = [&](int32_t nameLine) {
        return nameLine < 0 ? -1 : slotOfName[size_t(nameLine)];
    };
    // The lines of a pedigree that the reader sorted come in no order, and parents are
    // anywhere: what an individual a few places on needs is asked for from memory while
    // this one is built.
    constexpr size_t Ahead = 8;
    const size_t n = order.size();
    auto prefetchLine = [&](size_t v) {
        if (v + 2 * Ahead < n) {
            const size_t l = size_t(order[v + 2 * Ahead]);
            __builtin_prefetch(&lines[l]);
            __builtin_prefetch(&names[l]);
        }
        if (v + Ahead < n) {
            const size_t l = size_t(order[v + Ahead]);
            __builtin_prefetch(lines[l].Name().data());
            for (int32_t parent : {names[l].Parent1, names[l].Parent2})
                if (parent >= 0) __builtin_prefetch(&slotOfName[size_t(parent)]);
        }
    };
    // First every individual's name and parents, with every error of the lines in
    // pedigree order ...
    THugeVector<TParentage> parentage(n);
    TPedigreeBuilder builder;
    for (size_t v = 0; v < n; ++v) {
        prefetchLine(v);
        const size_t l = size_t(order[v]);
        const TPedigreeLine& line = lines[l];
        const std::string_view name = line.Name();
        if (host) NameWidth = std::max(NameWidth, int32_t(host->ListTextWidth(std::string(name))));
        // Without repeated names, no earlier slot can hold this one.
        const bool taken = resolved.Repeated && slotOfName[size_t(names[l].Name)] >= 0;
        parentage[v] = builder.PlaceIndiv(name, taken, line.Parent1(), slotOf(names[l].Parent1),
                                          line.Parent2(), slotOf(names[l].Parent2));
        if (!taken) slotOfName[size_t(names[l].Name)] = int32_t(v);
        if (valueCounts[l] == vcTooFew)
            throw Exception("not enough data at individual " + Excerpt(name));
        if (valueCounts[l] == vcTooMany)
            throw Exception("too many data at individual " + Excerpt(name));
    }
    // ... then the crossings, in the same order.
    TPedigreeBuilder::JoinCrossings(parentage);
    // Every line holds the first of its name (a second one was a duplicate), so the names'
    // index of the lines becomes that of the individuals.
    resolved.Index.Renumber(slotOfName);
    SetIndivNameIndex(std::move(resolved.Index));
    return slotOfName;
}

// Types and fills the trait columns, one after the other, from the individuals' lines,
// which are read in line order.
void ReadTraitColumns(const THugeVector<TPedigreeLine>& lines, const THugeVector<int32_t>& slots,
                      THugeVector<int32_t> valuesPos) {
    THugeVector<std::string_view> values(lines.size());
    for (TIndivDatum& column : IndivDatum) {
        for (size_t l = 0; l < lines.size(); ++l) {
            int pos = valuesPos[l];
            values[l] = ScanItem(pos, lines[l].Line());
            valuesPos[l] = pos;
        }
        TypeTraitColumn(column, values, slots);
    }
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
    TIndividualLines collected;
    CollectIndividualLines(f, collected);
    const THugeVector<TPedigreeLine>& lines = collected.Lines;
    const int n = int(lines.size());
    ShowPedigreeProgress(n);

    TPedigreeNames names = ResolvePedigreeNames(lines);
    const THugeVector<int32_t> order = PedigreeOrder(lines, names.Of);
    ReaderProcessMessages();
    StopTest();

    TLineValues values = FindValues(lines);
    Indiv.assign(size_t(n), TIndiv());
    const THugeVector<int32_t> slots = BuildIndividuals(lines, names, order, values.Count);
    SetNumericNames();
    ReadTraitColumns(lines, slots, std::move(values.Pos));
}
