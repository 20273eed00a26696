/*
 * Converts between option values held as scaled integers and the texts of the number fields.
 * Reading raises an Exception with a short message, and the text functions format hundredths of a
 * millimetre and ten-thousandths.
 */
#include "app/options/OptionNumbers.h"

#include "data/TextHelpers.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"

#include <cmath>

double ReadNumber(std::string_view text, double min, double max) {
    double value = 0;
    // The converter's own message names the text; the dialog says it plainly.
    if (!TryStrToFloatAny(text, value)) throw Exception("Invalid number format");
    if (value < min || value > max) throw Exception("Number out of range");
    return value;
}

int ScaleTrunc(double value, int scale) {
    // For example, "4.1" times 100 is held as about 409.99999999999994, which rounds to 410 before
    // truncation.
    const double product = std::round(value * scale * 1e6) / 1e6;
    return int(std::trunc(product));
}

std::string MillimetreText(int hundredths) {
    return FloatToStrF(hundredths * 0.01, ffFixed, 15, 1);
}

std::string WholeMillimetreText(int hundredths) {
    return IntToStr(hundredths / 100);
}

std::string ThresholdText(int tenThousandths) {
    return FloatToStrF(tenThousandths * 0.0001, ffGeneral, 1, 0);
}
