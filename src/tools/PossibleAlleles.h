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
/// Each evaluation computes every individual's set at most once, walking the ancestors with
/// an explicit stack, so shared ancestors cost nothing twice and long lines of unobserved
/// ancestors do not deepen the call stack. Nothing is kept from one evaluation to the next,
/// so an evaluation sees every change made to the locus before it.
class TPossibleAlleles {
public:
    /// An evaluator for the individuals of the current data set.
    TPossibleAlleles();

    /// The set of individual i (a valid global index) at `locus`.
    TAlleleSet Of(int i, const TLocus& locus);

private:
    bool Done(int i) const { return Stamp[size_t(i)] == Current; }
    void Finish(int i, const TAlleleSet& set) {
        Sets[size_t(i)] = set;
        Stamp[size_t(i)] = Current;
    }

    std::vector<TAlleleSet> Sets;
    // Sets[i] belongs to the running evaluation when Stamp[i] equals Current.
    std::vector<uint32_t> Stamp;
    uint32_t Current = 0;
    std::vector<int32_t> Stack;
};

/// One evaluation of TPossibleAlleles for individual i at `locus`.
TAlleleSet PossibleAlleles(int i, const TLocus& locus);
