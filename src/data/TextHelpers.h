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

/// A map or IBD position in cM as the data-file reader reads it: a number with "." or ","
/// (TryStrToFloatAny) that a 32-bit real holds as a finite value.
bool TryStrToPosition(std::string_view text, float& position);

/// The text in double quotes when the item rule would not read it back as the same single
/// item otherwise: when it holds a separator character (Tokenizer.h), or begins with ";"
/// (a comment) or a double quote (a quoted item); otherwise, and when empty, unchanged.
/// Double quotes inside are not escaped: a text that holds one together with a separator,
/// or begins with one, has no form that reads back (NameReadsBack).
std::string QuoteName(std::string_view text);

/// True when QuoteName(text) reads back by the item rule as exactly this text, on one line.
bool NameReadsBack(std::string_view text);

/// Label of parent column 0 or 1: "Parent1"/"Parent2" when the parent convention is
/// unspecified, else "Female" for the mother's column and "Male" for the other.
std::string ParentLabel(int column);

/// ParentLabel alone when the convention is unspecified, else ParentLabel + " " + noun.
std::string ParentCaption(int column, const std::string& noun);
