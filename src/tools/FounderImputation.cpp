#include "tools/FounderImputation.h"

#include "data/AlleleNames.h"
#include "data/DataFileWriter.h"
#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "tools/PossibleAlleles.h"

#include <algorithm>

const std::string TooManyAlleleNamesText = "too many allele names";
const std::string ImputationLogName = "Arbolux imputation.log";

namespace {

constexpr int N = ConfirmedNullAlleleCode;
// Stands for the index of the non-transmitted allele in a result.
constexpr int K = 1000;

// What the child's genotype and the other parent's possible alleles make of the founder.
struct TImputation {
    enum TKind { Nothing, Error, Impute } Kind = Nothing;
    // The founder's homologs 0 and 1; K for the non-transmitted allele.
    int H0 = 0, H1 = 0;
    // The child's null-homozygote homologs become confirmed nulls, with the colour code of
    // the imputation when ColorChildNulls.
    bool ChildNulls = false;
    bool ColorChildNulls = false;

    bool UsesK() const { return Kind == Impute && (H0 == K || H1 == K); }
};

TImputation Result(int h0, int h1) {
    TImputation r;
    r.Kind = TImputation::Impute;
    r.H0 = h0;
    r.H1 = h1;
    return r;
}
TImputation Error() {
    TImputation r;
    r.Kind = TImputation::Error;
    return r;
}
TImputation Nothing() {
    return {};
}

// The child's codes c0 <= c1 against the other parent's set o, first matching rule.
TImputation Impute(int c0, int c1, const TAlleleSet& o) {
    const bool known = o.Known(), opensUnknown = o.OpensWithUnknown();
    if (c0 >= 0 && c0 == c1) {
        // The other parent gave an a, or may have; the founder gave the other a.
        if (opensUnknown || o.Holds(-1) || o.Holds(c0)) return Result(c0, K);
        return Error();
    }
    if (c0 >= 0) {
        // Two alleles a < b: the founder gave the one the other parent cannot have given.
        const bool a = o.Holds(c0), b = o.Holds(c1);
        if (known && a && b) return Result(c0, c1);
        if (!known && o.Holds(-1)) return Result(c0, c1);
        if (a) return Result(c1, K);
        if (b) return Result(c0, K);
        return Error();
    }
    if (c0 == -1) {
        if (c1 == -1 || o.Holds(c1)) return Nothing();
        return Result(c1, K);
    }
    if (c0 == -2 && c1 == -1) return Error();
    if (c1 == -2) {
        // -2, -2 and -3, -2: the child is a confirmed null homozygote.
        TImputation r = Impute(N, N, o);
        r.ChildNulls = true;
        return r;
    }
    if (c0 == -3 && c1 == -1) return known ? Result(N, K) : Nothing();
    if (c0 == -3 && c1 == -3) return known ? Error() : Result(N, K);
    // A null code and an allele x.
    const int x = c1;
    if (known) {
        if (!o.Holds(x)) return Error();
        return c0 == -2 ? Result(N, x) : Result(N, K);
    }
    if (opensUnknown || o.Holds(-1) || o.Holds(x)) return Result(N, x);
    TImputation r = Result(x, K);
    if (c0 == -2) r.ChildNulls = r.ColorChildNulls = true;
    return r;
}

// The child of f's only crossing and its other parent (f itself for the one-parent types;
// -1 when unknown).
void ChildAndOtherParent(int f, int& child, int& other) {
    const TCrossing& x = *Indiv[size_t(f)].Crossings.front();
    child = x.Children.front();
    other = x.Parent1 == f ? x.Parent2 : x.Parent1;
}

void ImputeLocus(int f, int child, int other, TLocus& locus, const std::string& alleleText,
                 uint8_t code, TStringList& log, TPossibleAlleles& sets) {
    if (locus.GetAllele(f, 0) != UnknownAllele || locus.GetAllele(f, 1) != UnknownAllele) return;
    int c0 = SignedAlleleCode(locus.GetAllele(child, 0));
    int c1 = SignedAlleleCode(locus.GetAllele(child, 1));
    if (c1 < c0) std::swap(c0, c1);
    // An unknown other parent can carry anything.
    const TAlleleSet o = other >= 0 ? sets.Of(other, locus) : TAlleleSet{-1};
    const TImputation r = Impute(c0, c1, o);

    const int names = locus.nAlleleNames();
    const int found = FindAlleleName(alleleText, locus.AlleleNames);
    const int k = found >= 0 ? found : names;
    if (r.UsesK() && found < 0 && names >= MaxAlleleNames) {
        // A further name would make the new data file unreadable.
        log.push_back(ImputeErrorLine(child, locus) + TabChar + TooManyAlleleNamesText);
        return;
    }
    if (r.ChildNulls)
        for (int h = 0; h < 2; ++h)
            if (locus.GetAllele(child, h) == NullHomozAllele) {
                locus.SetAllele(child, h, ConfirmedNullAllele);
                if (r.ColorChildNulls) locus.SetColorCode(child, h, code);
            }
    if (r.Kind == TImputation::Error) log.push_back(ImputeErrorLine(child, locus));
    if (r.Kind != TImputation::Impute) return;
    locus.SetAllele(f, 0, AlleleByte(r.H0 == K ? k : r.H0));
    locus.SetAllele(f, 1, AlleleByte(r.H1 == K ? k : r.H1));
    locus.SetColorCode(f, 0, code);
    locus.SetColorCode(f, 1, code);
    if (r.UsesK() && found < 0) locus.AlleleNames.push_back(alleleText);
}

} // namespace

std::string ImputeErrorLine(int i, const TLocus& locus) {
    return "error: ind=" + Indiv[size_t(i)].Name + TabChar +
           "LG=" + LinkGrp[size_t(locus.GroupIndex)]->Name + TabChar + "locus=" + locus.Name;
}

bool IsSingleChildFounder(int i) {
    const TIndiv& ind = Indiv[size_t(i)];
    return !ind.Crossing && ind.CrossingCount() == 1 && ind.Crossings.front()->ChildCount() == 1;
}

void ImputeFounderAlleles(int f, const std::string& alleleText, uint8_t code, TStringList& log,
                          TPossibleAlleles& sets) {
    if (!IsSingleChildFounder(f) || Ploidy != 2) return;
    int child = -1, other = -1;
    ChildAndOtherParent(f, child, other);
    for (const auto& group : LinkGrp)
        for (const auto& locus : group->Loci)
            ImputeLocus(f, child, other, *locus, alleleText, code, log, sets);
}

void ImputeFounderAlleles(int f, const std::string& alleleText, uint8_t code, TStringList& log) {
    TPossibleAlleles sets;
    ImputeFounderAlleles(f, alleleText, code, log, sets);
}

TStringList ImputeSingleChildFounders(const std::string& alleleText, uint8_t code) {
    TStringList log;
    if (Ploidy != 2 || LinkGrpCount() < 1) return log;
    TPossibleAlleles sets;
    for (int i = 0; i < IndivCount(); ++i) {
        if (!IsSingleChildFounder(i)) continue;
        log.push_back("Founder: " + Indiv[size_t(i)].Name);
        ImputeFounderAlleles(i, alleleText, code, log, sets);
    }
    return log;
}

TImputationResult ImputeToNewDataFile(const std::string& path, const std::string& alleleText,
                                      uint8_t code) {
    TImputationResult result;
    result.Log = ImputeSingleChildFounders(alleleText, code);
    if (!WriteDataFile(path, false)) {
        result.WriteError = LastWriteError();
        return result;
    }
    if (result.Log.empty()) return result;
    const std::string logPath = ExtractFilePath(path) + ImputationLogName;
    try {
        SaveStringListToFile(logPath, result.Log);
        result.LogPath = logPath;
    } catch (const Exception& e) {
        result.LogError = e.Message;
    }
    return result;
}

void CountImputedColorCode(uint8_t code) {
    if (ColorCodeCount < code + 1) ColorCodeCount = uint8_t(code + 1);
}
