#pragma once

#include "data/DataModel.h"
#include "data/HashIndex.h"
#include "data/SymbolList.h"
#include "platform/BulkMemory.h"

#include <functional>
#include <string>
#include <vector>

// The one pedigree data set loaded at a time. ReadDataFile fills it, ClearData empties it,
// every layer reads it. Counts that are the size of an array are functions of it.

/// The individuals in pedigree order: every known parent has a lower index.
extern THugeVector<TIndiv> Indiv;
inline int IndivCount() {
    return int(Indiv.size());
}

/// Homologs per individual (PLOIDY); 2 by default.
extern int32_t Ploidy;
/// Number of founder alleles of the IBD data (NALLELES).
extern int32_t NALLELES;
/// Number of allele colour codes in use (largest colour code read + 1).
extern uint8_t ColorCodeCount;

/// Ends of the crossing list in creation order.
extern TCrossing* FirstCrossing;
extern TCrossing* LastCrossing;
/// Serial of the next crossing.
extern int32_t CrossingCounter;

/// The missing-value symbols (UNKNOWN); the first is written for missing values.
extern TSymbolList UnknownSymbols;
inline int UnknownCount() {
    return int(UnknownSymbols.size());
}
/// The text written for a missing value or an unknown parent: the first UNKNOWN symbol,
/// or "-" when there is none.
const std::string& MissingValueText();
extern std::string NullHomozSymbol;
extern std::string ConfirmedNullSymbol;
/// Indicator of each crossing type, by type: "*CROSS", "*SELF", "*DH", "*MUT", "*VP".
extern const std::string CrossTypeIndicators[CrossTypeCount];
/// Display words of the crossing types: "Cross", "Selfing", "DHproduction", ...
extern const std::string CrossTypeNames[CrossTypeCount];
/// Parent convention: 0 the first parent column is the mother, 1 the second, 2 unspecified.
extern int32_t MotherColumn;
/// The data set's name (POPULATION).
extern std::string PopulationName;

/// The linkage groups in file order.
extern std::vector<std::unique_ptr<TLinkGrp>> LinkGrp;
inline int LinkGrpCount() {
    return int(LinkGrp.size());
}
/// Total number of loci of the groups read so far.
extern int32_t LocusCount;
/// Start value of each new group's FirstIBDPos; never raised.
extern int32_t IBDPositionCount;

/// The trait columns, in header order.
extern std::vector<TIndivDatum> IndivDatum;
inline int TraitCount() {
    return int(IndivDatum.size());
}
/// Value tables, one array per column of the type; element i is individual i's value.
extern std::vector<std::vector<char>> LetterTraits;
extern std::vector<std::vector<int32_t>> IntTraits;
extern std::vector<std::vector<double>> RealTraits;
extern std::vector<std::vector<int32_t>> LabelTraits;
inline int LetterTraitCount() {
    return int(LetterTraits.size());
}
inline int IntTraitCount() {
    return int(IntTraits.size());
}
inline int RealTraitCount() {
    return int(RealTraits.size());
}
inline int LabelTraitCount() {
    return int(LabelTraits.size());
}

/// Founder individual and homolog of each founder allele, and their display order;
/// empty until a read with linkage groups ends.
extern std::vector<int32_t> FounderAlleleIndiv;
extern std::vector<int32_t> FounderAlleleHomolog;
extern std::vector<int32_t> FounderAlleleOrder;
/// The bytes of those three tables, booked against MarkerMemoryLimit (like the marker
/// arrays) before they are made and while they exist.
extern std::unique_ptr<TMarkerBytes> FounderAlleleTablesBooking;
/// All loci in alphabetical order (not owned); empty until a read with linkage groups ends.
extern std::vector<TLocus*> SortedLoci;

extern bool NamesNumeric;
extern bool HasFounderAlleles;
/// Pixel width of the widest individual name.
extern int32_t NameWidth;
/// The data file's directory (ending in "/"), name without extension, extension with dot.
extern std::string DataDir;
extern std::string DataName;
extern std::string DataExt;

// Project state of the main window that the data store resets.
extern std::string TempDir;
extern std::string ProgramDir;
extern std::string ProjectDir;
extern std::string ProjectName;
extern bool ProjectSaved;

// Shared text constants.
extern const std::string NewLine;              ///< CR LF
extern const std::string QuoteChar;            ///< one double quote
extern const std::string TabChar;              ///< one tab
extern const std::string DefaultUnknown;       ///< "-"
extern const std::string DefaultNullHomoz;     ///< "$"
extern const std::string DefaultConfirmedNull; ///< "null"
extern const std::string ProjectExt;           ///< ".abx"

/// Gives slot `index` of Indiv its name and makes the name known to FindIndiv.
void NameIndiv(int index, const std::string& name);

/// Makes the names of all individuals known to FindIndiv at once (after they were set
/// without NameIndiv), forgetting the names made known before: `index` must hold every
/// individual's name, hashed by THashIndex::Hash, with the individual's global index.
void SetIndivNameIndex(THashIndex index);

/// The lowest global index whose name equals `name` exactly, or -1; also -1 when the
/// upper-cased name equals the first unknown symbol.
int FindIndiv(std::string_view name);

/// The exact-name look-up behind FindIndiv, without its unknown-symbol rule: the lowest
/// global index whose name equals `name`, or -1.
int IndivIndexByName(std::string_view name);

/// Creates a crossing at the end of the crossing list, with the next Serial, and makes it
/// FirstCrossing when the list was empty.
TCrossing* NewCrossing(int32_t parent1, int32_t parent2, int32_t type);

/// The first crossing in creation order with this type and these parents, or null.
TCrossing* FindCrossing(int32_t parent1, int32_t parent2, int32_t type);
/// For two known parents (both >= 0): FindCrossing, and when it finds none NewCrossing
/// (`made` then true), in one look-up.
TCrossing* SharedCrossing(int32_t parent1, int32_t parent2, int32_t type, bool& made);
/// Room for `count` more crossings of two known parents in the index of FindCrossing.
void ReserveCrossings(size_t count);
/// Asks the processor to fetch what FindCrossing of these arguments reads first, so that
/// a look-up a little later need not wait for memory.
void PrefetchFindCrossing(int32_t parent1, int32_t parent2, int32_t type);

/// The locus with global index k, or null when k is out of range.
TLocus* LocusByIndex(int k);
/// The first locus (groups and loci in order) with exactly this name, or null.
TLocus* LocusByName(std::string_view name);
/// Global index of a locus: its group's FirstLocus plus its index in the group.
int LocusIndex(const TLocus& locus);

/// Appends a linkage group (FirstLocus = LocusCount) and returns its index.
int AddLinkGrp(const std::string& name);

/// The steps of ClearData that belong to the populations layer, installed by it:
/// ClearPopulations deletes the population tree and resets NextPopNr, CurrentViewPop and
/// ViewsSourcePop; ClearCopiedViewOptions drops the copied view options.
struct TClearDataHooks {
    std::function<void()> ClearPopulations;
    std::function<void()> ClearCopiedViewOptions;
};
extern TClearDataHooks ClearDataHooks;

/// Frees the whole data set and, in run mode 2, brings the main window to its empty state.
/// Safe on an empty store and when called twice. While the store is locked (a data file is
/// being read) it frees nothing and only records the request, see TDataStoreLock.
void ClearData();

/// Held by the data-file reader while it runs. The reader lets the window process pending
/// events, so an event handler may call ClearData in the middle of a read; the store must
/// not be freed under the reader. While the lock exists ClearData only records the request
/// (ClearDataRequested); the reader then ends the read as aborted and clears the store
/// itself through ClearNow. Only one lock can exist at a time.
class TDataStoreLock {
public:
    /// Raises Exception when the store is locked already.
    TDataStoreLock();
    ~TDataStoreLock();
    TDataStoreLock(const TDataStoreLock&) = delete;
    TDataStoreLock& operator=(const TDataStoreLock&) = delete;

    /// Does ClearData's work at once, for the holder of the lock.
    void ClearNow();
};

/// True while a TDataStoreLock exists.
bool DataStoreLocked();

/// True when ClearData was called while the store was locked; taking a lock resets it.
bool ClearDataRequested();
