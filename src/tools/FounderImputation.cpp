#include "tools/FounderImputation.h"

#include "data/AlleleNames.h"
#include "data/DataFileWriter.h"
#include "data/DataStore.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "tools/PossibleAlleles.h"

#include <algorithm>
#include <iterator>
#include <vector>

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

// A founder with a single child, the child and the child's other parent (the founder
// itself for the one-parent types; -1 when unknown).
struct TSingleChild {
    int Founder, Child, Other;
};

TSingleChild SingleChildOf(int f) {
    const TCrossing& x = *Indiv[size_t(f)].Crossings.front();
    return {f, x.Children.front(), x.Parent1 == f ? x.Parent2 : x.Parent1};
}

bool BothUnknown(int f, const TLocus& locus) {
    return locus.GetAllele(f, 0) == UnknownAllele && locus.GetAllele(f, 1) == UnknownAllele;
}

// Imputes the founder, whose alleles at the locus are both unknown, from o, the set of the
// child's other parent. `named` is the index of alleleText among the locus's allele names,
// -1 when it is not among them; it follows an appended name. Returns true when the
// founder's alleles changed.
bool ImputeLocus(const TSingleChild& s, TLocus& locus, const TAlleleSet& o,
                 const std::string& alleleText, uint8_t code, int& named, TStringList& log) {
    int c0 = SignedAlleleCode(locus.GetAllele(s.Child, 0));
    int c1 = SignedAlleleCode(locus.GetAllele(s.Child, 1));
    if (c1 < c0) std::swap(c0, c1);
    const TImputation r = Impute(c0, c1, o);

    const int names = locus.nAlleleNames();
    const int k = named >= 0 ? named : names;
    if (r.UsesK() && named < 0 && names >= MaxAlleleNames) {
        // A further name would make the new data file unreadable.
        log.push_back(ImputeErrorLine(s.Child, locus) + TabChar + TooManyAlleleNamesText);
        return false;
    }
    if (r.ChildNulls)
        for (int h = 0; h < 2; ++h)
            if (locus.GetAllele(s.Child, h) == NullHomozAllele) {
                locus.SetAllele(s.Child, h, ConfirmedNullAllele);
                if (r.ColorChildNulls) locus.SetColorCode(s.Child, h, code);
            }
    if (r.Kind == TImputation::Error) log.push_back(ImputeErrorLine(s.Child, locus));
    if (r.Kind != TImputation::Impute) return false;
    locus.SetAllele(s.Founder, 0, AlleleByte(r.H0 == K ? k : r.H0));
    locus.SetAllele(s.Founder, 1, AlleleByte(r.H1 == K ? k : r.H1));
    locus.SetColorCode(s.Founder, 0, code);
    locus.SetColorCode(s.Founder, 1, code);
    if (r.UsesK() && named < 0) {
        locus.AlleleNames.push_back(alleleText);
        named = names;
    }
    return true;
}

// An unknown other parent can carry anything.
const TAlleleSet UnknownParentSet{-1};

} // namespace

std::string ImputeErrorLine(int i, const TLocus& locus) {
    return "error: ind=" + Indiv[size_t(i)].Name + TabChar +
           "LG=" + LinkGrp[size_t(locus.GroupIndex)]->Name + TabChar + "locus=" + locus.Name;
}

bool IsSingleChildFounder(int i) {
    const TIndiv& ind = Indiv[size_t(i)];
    return !ind.Crossing && ind.CrossingCount() == 1 && ind.Crossings.front()->ChildCount() == 1;
}

void ImputeFounderAlleles(int f, const std::string& alleleText, uint8_t code, TStringList& log) {
    if (!IsSingleChildFounder(f) || Ploidy != 2) return;
    const TSingleChild s = SingleChildOf(f);
    TPossibleAlleles sets;
    for (const auto& group : LinkGrp)
        for (const auto& locus : group->Loci) {
            if (!BothUnknown(f, *locus)) continue;
            int named = FindAlleleName(alleleText, locus->AlleleNames);
            const TAlleleSet o = s.Other >= 0 ? sets.Of(s.Other, *locus) : UnknownParentSet;
            ImputeLocus(s, *locus, o, alleleText, code, named, log);
        }
}

TStringList ImputeSingleChildFounders(const std::string& alleleText, uint8_t code) {
    TStringList log;
    if (Ploidy != 2 || LinkGrpCount() < 1) return log;
    std::vector<TSingleChild> founders;
    for (int i = 0; i < IndivCount(); ++i)
        if (IsSingleChildFounder(i)) founders.push_back(SingleChildOf(i));

    // Locus by locus, the founders in order at each. An imputation changes only its own
    // locus, so every founder sees there what was imputed before it, as when the founders
    // are imputed one after the other at all loci; each founder's log lines come in locus
    // order.
    std::vector<TStringList> lines(founders.size());
    TLocusAlleleSets sets;
    for (const auto& group : LinkGrp)
        for (const auto& locus : group->Loci) {
            sets.Start(*locus);
            int named = FindAlleleName(alleleText, locus->AlleleNames);
            for (size_t q = 0; q < founders.size(); ++q) {
                const TSingleChild& s = founders[q];
                if (!BothUnknown(s.Founder, *locus)) continue;
                const TAlleleSet& o = s.Other >= 0 ? sets.Of(s.Other) : UnknownParentSet;
                if (ImputeLocus(s, *locus, o, alleleText, code, named, lines[q]))
                    sets.Forget(s.Founder);
            }
        }

    for (size_t q = 0; q < founders.size(); ++q) {
        log.push_back("Founder: " + Indiv[size_t(founders[q].Founder)].Name);
        log.insert(log.end(), std::make_move_iterator(lines[q].begin()),
                   std::make_move_iterator(lines[q].end()));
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
