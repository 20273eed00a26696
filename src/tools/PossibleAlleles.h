#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

class TLocus;

/// Converts an allele byte of TLocus to its signed code: 255 unknown is -1, 254 (the
/// NULLHOMOZ symbol) -2, 253 (a confirmed null allele) -3; an allele-name index stays.
constexpr int SignedAlleleCode(uint8_t byte) {
    return byte >= 253 ? int(byte) - 256 : int(byte);
}
/// The allele byte of a signed code (the inverse of SignedAlleleCode).
constexpr uint8_t AlleleByte(int code) {
    return uint8_t(code & 0xFF);
}

/// A set of signed allele codes (-3 .. 252), read in ascending order. Its smallest element
/// classifies it: known (only alleles, smallest >= 0), opening with the unknown code
/// (smallest -1) or opening with a null code (smallest -3 or -2, -1 may be in it too).
class TAlleleSet {
public:
    TAlleleSet() = default;
    TAlleleSet(std::initializer_list<int> codes) {
        for (int code : codes)
            Add(code);
    }

    void Add(int code) { Bits[Word(code)] |= Bit(code); }
    void Remove(int code) { Bits[Word(code)] &= ~Bit(code); }
    bool Holds(int code) const { return (Bits[Word(code)] & Bit(code)) != 0; }
    /// Adds every code of `other`.
    void Unite(const TAlleleSet& other) {
        for (size_t w = 0; w < Bits.size(); ++w)
            Bits[w] |= other.Bits[w];
    }
    bool Empty() const { return Bits == std::array<uint64_t, 4>{}; }
    /// The smallest code; the largest int for the empty set.
    int Smallest() const;
    /// True when the set holds a code other than -1.
    bool HoldsOtherThanUnknown() const;

    bool Known() const { return Smallest() >= 0; }
    bool OpensWithUnknown() const { return Smallest() == -1; }
    bool OpensWithNull() const { return Smallest() <= -2; }

    /// The codes in ascending order.
    std::vector<int> Codes() const;

    bool operator==(const TAlleleSet& other) const = default;

private:
    static size_t Word(int code) { return size_t(code + 3) >> 6; }
    static uint64_t Bit(int code) { return uint64_t(1) << (unsigned(code + 3) & 63); }

    // Bit code + 3 stands for the code.
    std::array<uint64_t, 4> Bits{};
};

/// The walk behind the evaluators below: finds individuals' sets at a locus from their own
/// observations and their parents' sets, with an explicit stack, so that long lines of
/// unobserved ancestors do not deepen the call stack. A set found in a round is kept until
/// the round ends, so shared ancestors cost nothing twice.
class TAlleleSetWalk {
public:
    /// A walk for the individuals of the current data set.
    TAlleleSetWalk();

    /// Ends the round: every kept set is forgotten.
    void NewRound();
    /// The set of individual i (a valid global index) at `locus`, kept from this round or
    /// found now. With `nullAsConfirmed` a null-homozygote homolog always counts as -3,
    /// not only when it is the smallest code.
    const TAlleleSet& Find(int i, const TLocus& locus, bool nullAsConfirmed);
    /// Forgets the kept set of individual i, and only that one.
    void Forget(int i) { Stamp[size_t(i)] = 0; }

private:
    bool Done(int i) const { return Stamp[size_t(i)] == Current; }
    void Finish(int i, const TAlleleSet& set) {
        Sets[size_t(i)] = set;
        Stamp[size_t(i)] = Current;
    }

    std::vector<TAlleleSet> Sets;
    // Sets[i] belongs to the running round when Stamp[i] equals Current (never 0).
    std::vector<uint32_t> Stamp;
    uint32_t Current = 1;
    std::vector<int32_t> Stack;
};

/// Finds which alleles individuals can carry at a locus, from their own observations and
/// otherwise from their parents:
/// 1. the distinct codes of the individual's homologs; when the smallest is -2 it counts as
///    -3;
/// 2. when these hold anything besides -1, they are the answer (unknown homologs as -1);
/// 3. so are they for a founder, an individual whose first parent is unknown and a cross
///    whose second parent is unknown;
/// 4. otherwise the set of the first parent, when it holds -1 or the crossing is not a
///    cross (selfing, doubled haploid, mutation and propagation take all from the first
///    parent);
/// 5. when the second parent's set opens with -1, the first parent's set with -1 added;
/// 6. else the union of both parents' sets.
/// Each evaluation computes every individual's set at most once. Nothing is kept from one
/// evaluation to the next, so an evaluation sees every change made to the locus before it.
class TPossibleAlleles {
public:
    /// The set of individual i (a valid global index) at `locus`.
    TAlleleSet Of(int i, const TLocus& locus) {
        Walk.NewRound();
        return Walk.Find(i, locus, false);
    }

private:
    TAlleleSetWalk Walk;
};

/// One evaluation of TPossibleAlleles for individual i at `locus`.
TAlleleSet PossibleAlleles(int i, const TLocus& locus);

/// The sets that imputing single-child founders asks for at one locus, each found once and
/// kept while the founders are imputed there one after the other; what an imputation
/// changes is forgotten by Forget. The sets are those of TPossibleAlleles except that a
/// null-homozygote code always counts as -3. That changes nothing the imputation looks at
/// (the smallest code, -1 and alleles): a set holding -2 always holds -3 as well. It makes
/// the sets keep through an imputation: one that turns the child's -2 into -3 leaves every
/// set as it was, and one that gives founder f alleles changes only f's own set, since f's
/// single child then holds a code besides -1, so that no other set is found through f.
class TLocusAlleleSets {
public:
    /// Starts on `locus`, which must outlive the use; every kept set is forgotten.
    void Start(const TLocus& locus) {
        Walk.NewRound();
        Locus = &locus;
    }
    /// The set of individual i at the locus.
    const TAlleleSet& Of(int i) { return Walk.Find(i, *Locus, true); }
    /// Forgets the set of founder f, whose alleles at the locus have changed.
    void Forget(int f) { Walk.Forget(f); }

private:
    TAlleleSetWalk Walk;
    const TLocus* Locus = nullptr;
};
