#pragma once

#include <string>
#include <string_view>

// The number fields of the view-options dialog: how option values are shown in them and how
// typed texts are read back.

/// The typed number of a field: `text` read with "." or "," as decimal separator
/// (StrToFloatAny). Raises Exception "Invalid number format" for a text that is no number
/// and "Number out of range" for a value below `min` or above `max`.
double ReadNumber(std::string_view text, double min, double max);

/// trunc(value x scale), with the product first rounded to a millionth: a typed decimal
/// scales as the decimal it stands for, although binary floating point holds it a little
/// below ("4.1" x 100 gives 410, "0.57" x 10000 gives 5700, not 409 and 5699).
int ScaleTrunc(double value, int scale);

/// A length in 1/100 mm in millimetres with one decimal: 400 gives "4.0".
std::string MillimetreText(int hundredths);

/// A length in 1/100 mm in whole millimetres (integer division): 1050 gives "10".
std::string WholeMillimetreText(int hundredths);

/// A threshold in 1/10000 with one significant digit: 9000 gives "0.9", 9500 gives "1".
std::string ThresholdText(int tenThousandths);
