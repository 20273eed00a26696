#pragma once

#include <string>
#include <string_view>

/// The result of checking the non-transmitted allele's field.
struct TAlleleTextCheck {
    /// The text trimmed of blanks and control characters at both ends, for the field.
    std::string Text;
    /// "Non-transmitted allele invalid" when the text cannot be an allele name; empty when
    /// it can.
    std::string Error;
};

/// Checks the text for the non-transmitted allele: it must read back from a data file as
/// one allele name. Refused are the empty text, a reserved word of the data file
/// (IsReservedWord: the unknown, NULLHOMOZ and CONFIRMEDNULL symbols, keywords and
/// crossing-type indicators in any letter case), the CONFIRMEDNULL symbol in any letter
/// case (ALLELENAMES passes it over) and a text holding a double quote or ";". Blanks and
/// bytes 0x80 to 0xFF inside the text are fine: the writer quotes the name.
TAlleleTextCheck CheckNonTransmittedAllele(std::string_view text);
