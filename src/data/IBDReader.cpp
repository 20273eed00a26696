#include "data/IBDReader.h"

#include "data/DataFileRead.h"
#include "data/DataStore.h"
#include "data/ReadProgress.h"
#include "data/TextHelpers.h"
#include "data/Tokenizer.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <cmath>

namespace {

// "Error reading IBD probabilities of position <p> in linkage group <g>:" + line feed +
// the text.
Exception PositionError(const TIBDposition& position, const std::string& text) {
    return Exception("Error reading IBD probabilities of position " +
                     FloatToStrF(position.Position, ffGeneral, 4, 0) + " in linkage group " +
                     Excerpt(LinkGrp[size_t(position.GroupIndex)]->Name) + ":\n" + text);
}

Exception BlockLineError(const TIBDposition& position, const std::string& line) {
    return Exception("Looking for 'IBDPOSITION " + FloatToStrF(position.Position, ffFixed, 8, 3) +
                     "'\nbut found: '" + Excerpt(line) + "'");
}

} // namespace

void ReadIBDPosition(TDataFileRead& read, int g, int p) {
    TInTextfile& f = *read.File;
    const TIBDposition& position = *LinkGrp[size_t(g)]->IBDPos[size_t(p)];
    if (!UpperEquals(f.LineStartWord(), "IBDPOSITION")) throw BlockLineError(position, f.Line);
    // A position that is no number fails with the conversion's own message.
    if (position.Position != float(StrToFloatAny(f.NextWordView())))
        throw BlockLineError(position, f.Line);
    read.Progress.ShowBlock();
    read.Progress.ProcessMessages();
    read.BlockIndividuals.Begin();
    read.MarkerLines.BeginIBD(g, p);
    int count = 0;
    for (;;) {
        std::string_view line;
        const std::string_view name = f.NextLineItemInPlace(line);
        int k;
        if (!read.BlockIndividuals.LineIndividual(name, k)) break;
        if (k < 0) throw PositionError(position, "individual name " + Excerpt(name) + " unknown");
        if (!read.BlockIndividuals.MarkSeen(k))
            throw PositionError(position, "individual " + Excerpt(name) + " occurs more than once");
        read.Progress.Step();
        read.MarkerLines.Add(f.Col, line, k, f);
        ++count;
    }
    f.KeepLine();
    if (count != IndivCount())
        throw PositionError(position, IntToStr(count) + " individuals read but " +
                                          IntToStr(IndivCount()) + " expected");
}

void ReadIBDProbLine(int col, std::string_view line, int g, int p, int k,
                     std::vector<double>& values) {
    TIBDposition& position = *LinkGrp[size_t(g)]->IBDPos[size_t(p)];
    uint8_t* row = position.ProbRow(k);
    // The words of the line from `col` by the word rule, with a pointer: a line holds
    // Ploidy x NALLELES of them.
    const char* const end = line.data() + line.size();
    const char* at = col <= 1                     ? line.data()
                     : size_t(col) <= line.size() ? line.data() + col - 1
                                                  : end;
    auto nextWord = [&] {
        while (at < end && IsSeparator(*at))
            ++at;
        const char* word = at;
        while (at < end && !IsSeparator(*at))
            ++at;
        return std::string_view(word, size_t(at - word));
    };
    for (int h = 0; h < Ploidy; ++h, row += NALLELES) {
        // Values and their sum are 32-bit reals. Grown value by value, so that the scratch
        // space follows the line, not the NALLELES claimed.
        float sum = 0;
        bool negative = false;
        values.clear();
        for (int a = 0; a < NALLELES; ++a) {
            const std::string_view text = nextWord();
            double value;
            // Most values are a single digit (0 or 1): they need no conversion.
            if (text.size() == 1 && unsigned(text[0] - '0') <= 9)
                value = text[0] - '0';
            else if (!TryStrToFloatAny(text, value))
                throw Exception("Found '" + Excerpt(text) + "' while reading allele probabilities");
            const float v = float(value);
            negative |= v < 0;
            values.push_back(v);
            sum += v;
        }
        // Without a positive, finite sum the homolog's values cannot be scaled.
        if (negative || !(sum > 0) || !std::isfinite(sum))
            throw PositionError(position, "invalid probabilities for individual " +
                                              Excerpt(Indiv[size_t(k)].Name));
        // Most values are 0, whose byte is 0 without a division.
        const double total = sum;
        for (int a = 0; a < NALLELES; ++a) {
            const double v = values[size_t(a)];
            row[a] = v == 0 ? 0 : uint8_t(int(v / total * IBDProbScale + 0.5));
        }
    }
    const std::string_view extra = nextWord();
    if (!extra.empty() && extra[0] != ';')
        throw Exception("Found '" + Excerpt(extra) +
                        "' but expected end of line while reading allele probabilities");
}
