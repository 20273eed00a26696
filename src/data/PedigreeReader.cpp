#include "data/PedigreeReader.h"

#include "data/DataFileRead.h"
#include "data/DataStore.h"
#include "data/ParallelWork.h"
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
#include <atomic>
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
    TPedigreeLines Lines;
};

// Collects the individual lines up to the end of the file or a reserved word; their items
// are read later. After the first, the lines are taken where they lie in the read buffer;
// the line that ends the section is the file's current line again when it is next asked
// for (KeepLine).
void CollectIndividualLines(TInTextfile& f, TIndividualLines& collected) {
    f.Col = 1;
    f.SkipBlanksAndComments();
    std::string_view text = f.Line;
    int namePos = f.Col;
    std::string_view name = ScanItem(namePos, text);
    for (;;) {
        int pos = 1;
        const std::string_view word = ScanWord(pos, text);
        if (word.empty()) break;
        if (IsReservedWord(word)) {
            if (!IsGroupKeyword(word))
                throw Exception("Error in Individual name in pedigree: " + Excerpt(word));
            break;
        }
        // An empty name ("") would mark an unfilled slot; it is no name.
        if (name.empty()) throw Exception("Error in Individual name in pedigree: " + Excerpt(text));
        char* copy = static_cast<char*>(collected.Texts.allocate(text.size(), 1));
        std::memcpy(copy, text.data(), text.size());
        collected.Lines.emplace_back(std::string_view(copy, text.size()));
        name = f.NextLineItemInPlace(text);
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

// The first error of the individual lines in pedigree order: the slot of its line, the
// error of building the individual or of the line's values.
struct TFirstError {
    size_t Slot = SIZE_MAX;
    size_t Line = 0;
    TBuildError Build = TBuildError::None;
    bool TooFewValues = false;

    void Note(size_t slot, size_t line, TBuildError build, bool tooFew) {
        if (slot >= Slot) return;
        Slot = slot;
        Line = line;
        Build = build;
        TooFewValues = tooFew;
    }
    bool Any() const { return Slot != SIZE_MAX; }
    // Of two errors of one slot the one noted first stays: a line's build error comes
    // before the errors of its values.
    void Note(const TFirstError& other) {
        if (other.Slot < Slot) *this = other;
    }
    void Raise(const TPedigreeLines& lines) const {
        if (!Any()) return;
        const std::string_view name = lines[Line].Name();
        if (Build != TBuildError::None) throw Exception(BuildErrorMessage(Build, name));
        throw Exception(
            (TooFewValues ? "not enough data at individual " : "too many data at individual ") +
            Excerpt(name));
    }
};

// The individuals of the lines in pedigree order: their slots, names and parentages, and
// the first error of building them.
struct TPlacedIndividuals {
    THugeVector<int32_t> SlotOfLine;
    THugeVector<TParentage> Parentage;
    TFirstError Error;
};

// Names the individuals and finds their parents. This goes in line order, which in a
// pedigree that the reader sorted is no order at all, so that the lines are read one after
// the other, in parts side by side; each line's parents are those built before it in
// pedigree order.
TPlacedIndividuals PlaceIndividuals(const TPedigreeLines& lines, const TPedigreeNames& resolved,
                                    const THugeVector<int32_t>& order, TWorkerPool& pool) {
    const THugeVector<TLineNames>& names = resolved.Of;
    const size_t n = order.size();
    TPlacedIndividuals placed;
    placed.SlotOfLine.resize(n);
    for (size_t v = 0; v < n; ++v)
        placed.SlotOfLine[size_t(order[v])] = int32_t(v);
    // The first slot of each name, by the first line of the name.
    THugeVector<int32_t> firstSlot;
    if (resolved.Repeated) {
        firstSlot.assign(n, int32_t(n));
        for (size_t l = 0; l < n; ++l) {
            int32_t& first = firstSlot[size_t(names[l].Name)];
            first = std::min(first, placed.SlotOfLine[l]);
        }
    }
    const THugeVector<int32_t>& slotOfName = resolved.Repeated ? firstSlot : placed.SlotOfLine;
    // The slot of the individual of that name built before slot v, or -1.
    auto builtBefore = [&](int32_t nameLine, int32_t v) {
        if (nameLine < 0) return -1;
        const int32_t slot = slotOfName[size_t(nameLine)];
        return slot < v ? slot : -1;
    };

    placed.Parentage.resize(n);
    std::vector<TFirstError> errors(size_t(pool.Threads()) + 1);
    std::atomic<size_t> parts = 0;
    ForEachRange(pool, n, PedigreeLinesPerPart, [&](size_t first, size_t last) {
        TFirstError& error = errors[parts++];
        for (size_t l = first; l < last; ++l) {
            const TPedigreeLine& line = lines[l];
            const int32_t v = placed.SlotOfLine[l];
            const TBuildError lineError =
                FindParentage(slotOfName[size_t(names[l].Name)] < v, line.Parent1(),
                              builtBefore(names[l].Parent1, v), line.Parent2(),
                              builtBefore(names[l].Parent2, v), placed.Parentage[size_t(v)]);
            if (lineError != TBuildError::None) error.Note(size_t(v), l, lineError, false);
            Indiv[size_t(v)].Name = line.Name();
        }
    });
    for (const TFirstError& error : errors)
        placed.Error.Note(error);
    // The window measures the names on its own thread.
    THost* host = WindowHost();
    NameWidth = host ? host->ListTextWidth(UnknownSymbols[0]) : BatchNameWidth;
    if (host)
        for (const TIndiv& ind : Indiv)
            NameWidth = std::max(NameWidth, int32_t(host->ListTextWidth(ind.Name)));
    return placed;
}

// Types and fills the trait columns, one after the other, from the individuals' lines,
// which are read in line order; notes each line that holds too few or too many values.
void ReadTraitColumns(const TPedigreeLines& lines, const THugeVector<int32_t>& slots,
                      TFirstError& error) {
    const size_t n = lines.size();
    THugeVector<int32_t> valuesPos(n);
    for (size_t l = 0; l < n; ++l)
        valuesPos[l] = lines[l].ValuesPos();
    THugeVector<std::string_view> values(IndivDatum.empty() ? 0 : n);
    for (TIndivDatum& column : IndivDatum) {
        for (size_t l = 0; l < n; ++l) {
            int pos = valuesPos[l];
            values[l] = ScanItem(pos, lines[l].Line());
            valuesPos[l] = pos;
            if (values[l].empty()) error.Note(size_t(slots[l]), l, TBuildError::None, true);
        }
        TypeTraitColumn(column, values, slots);
    }
    // After the last value, only a ";" comment.
    for (size_t l = 0; l < n; ++l) {
        int pos = valuesPos[l];
        const std::string_view extra = ScanItem(pos, lines[l].Line());
        if (!extra.empty() && extra[0] != ';')
            error.Note(size_t(slots[l]), l, TBuildError::None, false);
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
    const TPedigreeLines& lines = collected.Lines;
    const int n = int(lines.size());
    ShowPedigreeProgress(n);
    // The read's workers, for a large pedigree.
    TWorkerPool pool(size_t(n) >= PedigreeLinesPerPart ? ReaderWorkerThreads(read) : 0);

    // The lines begin with their first item: blank and comment lines were passed over.
    ForEachRange(pool, size_t(n), PedigreeLinesPerPart, [&](size_t first, size_t last) {
        for (size_t l = first; l < last; ++l)
            collected.Lines[l].ReadItems();
    });
    TPedigreeNames names = ResolvePedigreeNames(lines, pool);
    THugeVector<int32_t> order;
    {
        // The individuals are made while the lines are sorted.
        TBackgroundWork individuals(pool, [n] { Indiv.assign(size_t(n), TIndiv()); });
        order = PedigreeOrder(lines, names.Of, pool);
        individuals.Wait();
    }
    ReaderProcessMessages();
    StopTest();

    TPlacedIndividuals placed = PlaceIndividuals(lines, names, order, pool);
    order = {};
    names.Of = {};
    TFirstError valueError;
    {
        // The trait columns are read while the crossings are made: neither touches what
        // the other does.
        TBackgroundWork traits(pool,
                               [&] { ReadTraitColumns(lines, placed.SlotOfLine, valueError); });
        // A line that cannot be built raises its error below: no crossings are needed then.
        if (!placed.Error.Any()) TPedigreeBuilder::JoinCrossings(placed.Parentage, pool);
        traits.Wait();
    }
    // A line's build error comes before the errors of its values.
    placed.Error.Note(valueError);
    placed.Error.Raise(lines);
    // Without errors no name is repeated, so the names' index of the lines becomes that of
    // the individuals.
    names.Index.Renumber(placed.SlotOfLine);
    SetIndivNameIndex(std::move(names.Index));
    SetNumericNames();
}
