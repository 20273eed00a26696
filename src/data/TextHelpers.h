#pragma once

#include "data/DataModel.h"

#include <string>
#include <string_view>

/// Reads a real number with "." or "," as decimal separator: a failed reading is tried
/// once more with the first "." replaced by "," or, when there is none, the first ","
/// by ".". Raises EConvertError when neither works.
double StrToFloatAny(std::string_view text);

/// As StrToFloatAny without exceptions: false when neither reading works.
bool TryStrToFloatAny(std::string_view text, double& value);

/// Individual i's value in trait column t as text, `missing` for a missing value.
std::string TraitValueText(int t, int i, const std::string& missing);

/// The text of category `category` (0-based, in sorted order) of a letter or label trait
/// column: the single letter or the label text; empty for a category the column does not
/// have and for other column types.
std::string CategoryText(const TIndivDatum& column, int category);

/// A map position in cM in fixed notation with one decimal and ".", as lists and the
/// legend show it ("12.5", "-3.0").
std::string MapPositionText(double position);

/// The text in double quotes when it holds a separator character (Tokenizer.h), so that
/// the item rule reads it back whole; otherwise, and when empty, unchanged.
std::string QuoteName(std::string_view text);

/// Label of parent column 0 or 1: "Parent1"/"Parent2" when the parent convention is
/// unspecified, else "Female" for the mother's column and "Male" for the other.
std::string ParentLabel(int column);

/// ParentLabel alone when the convention is unspecified, else ParentLabel + " " + noun.
std::string ParentCaption(int column, const std::string& noun);
