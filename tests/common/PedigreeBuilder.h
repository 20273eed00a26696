#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One pedigree line: the individual's name and its two parent texts as a data file holds
/// them ("-" unknown; parent 2 "*SELF", "*DH", "*MUT", "*VP" or equal to parent 1 for the
/// one-parent types).
struct TPedRow {
    std::string Name;
    std::string Parent1;
    std::string Parent2;
};

/// Replaces the data store's contents (ClearData) by the individuals of `rows`, given in
/// pedigree order, built by the data-file reader's TPedigreeBuilder with "-" as the unknown
/// symbol: full sibs with both parents known share one crossing; a crossing with an unknown
/// parent is never shared; a one-parent crossing is listed at its parent only, a cross at
/// both known parents. Sets NamesNumeric and NumName when every name is an integer. Raises
/// Exception as TPedigreeBuilder::AddIndiv does, e.g. when a parent is not on an earlier
/// row or a name repeats.
void BuildPedigree(const std::vector<TPedRow>& rows);

// Trait columns with one value per individual, appended in call order.

/// A letter column; character 0 is missing.
void AddLetterTrait(const std::string& name, const std::vector<char>& values);
/// An integer column; MissingInt is missing.
void AddIntTrait(const std::string& name, const std::vector<int32_t>& values);
/// A real column shown with `decimals` digits; MissingReal is missing.
void AddRealTrait(const std::string& name, const std::vector<double>& values, int decimals);
/// A label column; the empty text is missing.
void AddLabelTrait(const std::string& name, const std::vector<std::string>& values);
