#include "data/LinkageGroupReader.h"

#include "data/AlleleNames.h"
#include "data/DataFileRead.h"
#include "data/DataStore.h"
#include "data/ReadProgress.h"
#include "data/ReservedWords.h"
#include "data/TextHelpers.h"
#include "data/Tokenizer.h"
#include "platform/Exception.h"
#include "platform/Host.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

namespace {

const char* const AllOrNoneMaps = "MAPs and Loci should occur in all linkage groups or in none";

void ShowGroupProgress(const TLinkGrp& group) {
    THost* host = WindowHost();
    if (!host) return;
    host->SetProgressSection(GroupCaption(group));
    host->SetProgressItem("");
    host->SetProgressPosition(0);
    host->SetProgressBarVisible(false);
}

// Books the probability bytes of one more IBD position against the data file's size. Each
// byte stands for a value on a line of an IBDPOSITION block: at least a character and a
// separator of the file. Raises before the position is created when the file is too short
// to hold the values of all positions listed so far.
void BookIBDPosition(TDataFileRead& read, const TLinkGrp& group) {
    const uint64_t bytes = MarkerArraySize(IndivCount(), Ploidy, NALLELES);
    if (bytes > read.DataFileSize / 2 || read.IBDProbBytes > read.DataFileSize / 2 - bytes)
        throw Exception("Too many IBDPOSITIONS in linkage group " + Excerpt(group.Name) +
                        ": their probabilities cannot all be in a file of " +
                        IntToStr(int64_t(read.DataFileSize)) + " bytes");
    read.IBDProbBytes += bytes;
}

// The IBDPOSITIONS list from the cursor to the end of the line or a ";" comment; then the
// cursor moves to the next token from the next line on.
void ReadIBDPositionList(TDataFileRead& read, TLinkGrp& group) {
    TInTextfile& f = *read.File;
    std::string_view word;
    while (ScanListWord(f.Col, f.Line, word)) {
        float position;
        if (!TryStrToPosition(word, position))
            throw Exception("Error in IBDPOSITIONS of linkage group " + Excerpt(group.Name));
        if (!group.IBDPos.empty() && group.IBDPos.back()->Position >= position)
            throw Exception("IBDPOSITIONS of linkage group " + Excerpt(group.Name) +
                            " not in ascending order");
        BookIBDPosition(read, group);
        group.IBDPos.push_back(std::make_unique<TIBDposition>(group.Index, position));
    }
    f.ReadLine();
    f.SkipBlanksAndComments();
}

// The ALLELENAMES list of a locus: distinct names in order of first appearance; the
// CONFIRMEDNULL symbol (any case) is passed over.
void ReadAlleleNames(TInTextfile& f, TLocus& locus, const std::string& where) {
    std::string_view name;
    bool tooMany = false;
    while (ScanListItem(f.Col, f.Line, name)) {
        if (SameText(name, ConfirmedNullSymbol)) continue;
        if (IsReservedWord(name))
            throw Exception("Error reading ALLELENAMES in locus " + Excerpt(locus.Name) + where +
                            ":  " + Excerpt(name) + " is not an allowed allele name");
        // Past the limit the rest of the line is still checked for reserved words but no
        // longer searched, so that an endless line costs linear time.
        if (tooMany || FindAlleleName(name, locus.AlleleNames) >= 0) continue;
        locus.AlleleNames.emplace_back(name);
        tooMany = locus.nAlleleNames() > MaxAlleleNames;
    }
    if (tooMany)
        throw Exception("Too many (>128) ALLELENAMES in locus " + Excerpt(locus.Name) + where);
}

// The FOUNDERALLELES list of a locus: exactly NALLELES allele texts. Names that are not
// among the locus's allele names yet are added to them.
void ReadFounderAlleles(TInTextfile& f, int g, int i, const std::string& where) {
    TLocus& locus = *LinkGrp[size_t(g)]->Loci[size_t(i)];
    const std::string prefix =
        "Error reading FOUNDERALLELES in locus " + Excerpt(locus.Name) + where + ":";
    // Grown entry by entry, so that a NALLELES far beyond the line's content costs nothing.
    locus.FounderAlleles.clear();
    std::string error;
    std::string_view text;
    while (int(locus.FounderAlleles.size()) < NALLELES && ScanListItem(f.Col, f.Line, text)) {
        const int code = AlleleIndex(text, error, g, i, false, false);
        if (!error.empty()) throw Exception(prefix + "  " + error);
        // Founder-allele codes are signed bytes: a 129th name would not fit.
        if (locus.nAlleleNames() > MaxAlleleNames)
            throw Exception("Too many (>128) ALLELENAMES in locus " + Excerpt(locus.Name) + where);
        locus.FounderAlleles.push_back(int8_t(code));
    }
    const int count = int(locus.FounderAlleles.size());
    if (count < NALLELES)
        throw Exception(prefix + " only " + IntToStr(count) + " names read, but " +
                        IntToStr(NALLELES) + " expected");
    if (ScanListWord(f.Col, f.Line, text))
        throw Exception(prefix + " more than " + IntToStr(NALLELES) + " alleles found");
    f.ReadLine();
}

// Creates the locus of one map line of group `group`, as its `index`-th locus.
void AddMapLocus(TLinkGrp& group, const std::string& line, bool unmapped) {
    const int index = group.nLoci();
    int pos = 1;
    std::string name(ScanItem(pos, line));
    float position = float(index);
    if (!unmapped && !TryStrToPosition(ScanItem(pos, line), position))
        throw Exception("Error in position of locus " + Excerpt(name));
    if (index >= 1 && position < group.Loci.back()->Position)
        throw Exception("Loci in map of linkage group " + Excerpt(group.Name) + " " +
                        "not in ascending order of position");
    group.Loci.push_back(std::make_unique<TLocus>(index, group.Index, std::move(name), position));
}

} // namespace

void ReadLinkageGroup(TDataFileRead& read) {
    TInTextfile& f = *read.File;
    const int g = AddLinkGrp(f.NextWord());
    TLinkGrp& group = *LinkGrp[size_t(g)];
    ShowGroupProgress(group);

    std::string_view word = f.NextLineWord();
    if (UpperEquals(word, "MAP")) {
        if (!read.IsFirstGroup && LinkGrp[0]->nLoci() == 0) throw Exception(AllOrNoneMaps);
        f.ReadLine();
        ReadMap(f, g);
        for (int i = 0; i < group.nLoci(); ++i) {
            ReadLocus(read, g, i);
            read.IsFirstLocus = false;
        }
        word = f.LineStartWord();
    }
    if (!read.IsFirstGroup && group.nLoci() == 0 && LinkGrp[0]->nLoci() > 0)
        throw Exception(AllOrNoneMaps);

    if (!UpperEquals(word, "IBDPOSITIONS")) {
        if (NALLELES > 0)
            throw Exception("IBDPOSITIONS statement missing in linkage group " +
                            Excerpt(group.Name) + " but NALLELES>0");
        return; // the line holding the word stays current
    }
    if (NALLELES == 0)
        throw Exception("IBDPOSITIONS statement found in linkage group " + Excerpt(group.Name) +
                        " but NALLELES=0");
    ReadIBDPositionList(read, group);
}

void ReadMap(TInTextfile& f, int g) {
    TLinkGrp& group = *LinkGrp[size_t(g)];
    const bool unmapped = UpperEquals(group.Name, "UNMAPPED");
    f.Col = 1;
    for (;;) {
        f.SkipBlanksAndComments();
        std::string_view word = f.NextWordView();
        if (word.empty() || UpperEquals(word, "LOCUS")) break;
        AddMapLocus(group, f.Line, unmapped);
        f.ReadLine();
    }
    if (group.Loci.empty())
        throw Exception("No loci in map of linkage group " + Excerpt(group.Name));
    LocusCount += group.nLoci();
}

void ReadLocus(TDataFileRead& read, int g, int i) {
    TInTextfile& f = *read.File;
    const TLinkGrp& group = *LinkGrp[size_t(g)];
    TLocus& locus = *group.Loci[size_t(i)];
    const std::string where = " in linkage group " + Excerpt(group.Name);

    std::string_view word = f.LineStartWord();
    if (!UpperEquals(word, "LOCUS"))
        throw Exception("'LOCUS' expected but " +
                        (word.empty() ? std::string("end of file") : "'" + Excerpt(word) + "'") +
                        " found when expecting locus " + Excerpt(locus.Name) + where);
    // The name may be left out.
    const std::string_view name = f.NextWordView();
    if (!name.empty() && name != locus.Name)
        throw Exception("Found locus name '" + Excerpt(name) + "' when expecting locus name '" +
                        Excerpt(locus.Name) + "'" + where);

    if (!UpperEquals(f.NextLineWord(), "ALLELENAMES"))
        throw Exception("ALLELENAMES not found in locus " + Excerpt(locus.Name) + where);
    ReadAlleleNames(f, locus, where);

    if (!UpperEquals(f.NextLineWord(), "FOUNDERALLELES")) {
        if (!read.IsFirstLocus && HasFounderAlleles)
            throw Exception("FOUNDERALLELES should be present in all loci or in none");
        return; // the line holding the word stays current
    }
    if (read.IsFirstLocus)
        HasFounderAlleles = true;
    else if (!HasFounderAlleles)
        throw Exception("FOUNDERALLELES should be present at all loci or at none");
    ReadFounderAlleles(f, g, i, where);
}
