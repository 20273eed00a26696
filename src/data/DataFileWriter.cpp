#include "data/DataFileWriter.h"

#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "data/Tokenizer.h"
#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>
#include <vector>

namespace {

std::string LastError;

std::string MapPositionText(float position) {
    return FloatToStrF(position, ffFixed, 8, 2);
}

// The shortest fixed-point text that reads back, as the reader reads positions, as exactly
// this 32-bit position. The reader goes through a double, so the shortest text is checked:
// where that rounds to another value, more digits are given, up to the exact expansion.
std::string ExactPositionText(float position) {
    char text[256];
    auto readsBack = [&](std::to_chars_result result, std::string& out) {
        if (result.ec != std::errc()) return false;
        out.assign(text, result.ptr);
        float back;
        return TryStrToPosition(out, back) && back == position;
    };
    std::string out;
    if (readsBack(std::to_chars(text, text + sizeof text, position, std::chars_format::fixed), out))
        return out;
    for (int digits = 9; digits <= 160; ++digits)
        if (readsBack(
                std::to_chars(text, text + sizeof text, position, std::chars_format::fixed, digits),
                out))
            return out;
    return MapPositionText(position);
}

// True when the texts read back, as the reader reads an IBDPOSITIONS list (32-bit values,
// each above the one before), in strictly ascending order.
bool ReadBackAscending(const std::vector<std::string>& texts) {
    float previous = 0;
    for (size_t p = 0; p < texts.size(); ++p) {
        float position;
        if (!TryStrToPosition(texts[p], position) || (p > 0 && !(previous < position)))
            return false;
        previous = position;
    }
    return true;
}

// The IBD positions of a group as written, with 2 decimals. Where that would make two
// neighbours equal or out of order, which the reader refuses, the whole group is written
// with the digits that give back each position exactly.
std::vector<std::string> IBDPositionTexts(const TLinkGrp& group) {
    std::vector<std::string> texts;
    texts.reserve(group.IBDPos.size());
    for (const auto& position : group.IBDPos)
        texts.push_back(MapPositionText(position->Position));
    if (!ReadBackAscending(texts))
        for (size_t p = 0; p < texts.size(); ++p)
            texts[p] = ExactPositionText(group.IBDPos[p]->Position);
    return texts;
}

// The text of every allele code of a locus: its allele name (quoted as needed) or the
// symbol of a special code.
std::array<std::string, 256> AlleleTexts(const TLocus& locus) {
    std::array<std::string, 256> texts;
    for (size_t code = 0; code < texts.size(); ++code) {
        if (code < size_t(locus.nAlleleNames()))
            texts[code] = QuoteName(locus.AlleleNames[code]);
        else if (code == NullHomozAllele)
            texts[code] = NullHomozSymbol;
        else if (code == ConfirmedNullAllele)
            texts[code] = ConfirmedNullSymbol;
        else
            texts[code] = MissingValueText();
    }
    return texts;
}

// The text of a founder-allele entry: -1 unknown, -3 confirmed null, else an allele name.
std::string FounderAlleleText(const TLocus& locus, int8_t code) {
    if (code == -3) return ConfirmedNullSymbol;
    if (code < 0 || code >= locus.nAlleleNames()) return MissingValueText();
    return QuoteName(locus.AlleleNames[size_t(code)]);
}

// Decimal texts of the byte values 0 to 255.
const std::array<std::string, 256>& ByteTexts() {
    static const std::array<std::string, 256> texts = [] {
        std::array<std::string, 256> t;
        for (size_t v = 0; v < t.size(); ++v)
            t[v] = IntToStr(int64_t(v));
        return t;
    }();
    return texts;
}

// Probability texts of the IBD bytes: byte / 240 with 2 decimals.
const std::array<std::string, 256>& ProbabilityTexts() {
    static const std::array<std::string, 256> texts = [] {
        std::array<std::string, 256> t;
        for (size_t v = 0; v < t.size(); ++v)
            t[v] = FloatToStrF(double(v) / IBDProbScale, ffFixed, 4, 2);
        return t;
    }();
    return texts;
}

// The name as a data file holds it (QuoteName). Raises when no form of it reads back as
// the same item, rather than write a file that loses or changes it.
std::string WrittenName(std::string_view name, const char* what) {
    if (!NameReadsBack(name))
        throw Exception(std::string(what) + " " + Excerpt(name) +
                        " cannot be written so that it reads back");
    return QuoteName(name);
}

// A trait column's name: the header line is read word by word, so it is written as it is;
// raises when it is no single word.
std::string WrittenColumnName(const std::string& name) {
    const bool word =
        !name.empty() && name[0] != ';' && std::none_of(name.begin(), name.end(), IsSeparator);
    if (!word)
        throw Exception("Trait column name " + Excerpt(name) +
                        " cannot be written so that it reads back");
    return name;
}

std::vector<std::string> QuotedIndividualNames() {
    std::vector<std::string> names;
    names.reserve(Indiv.size());
    for (const TIndiv& ind : Indiv)
        names.push_back(WrittenName(ind.Name, "Individual name"));
    return names;
}

void WriteAllelesOfLocus(TLineSink& lines, const TLinkGrp& group, const TLocus& locus,
                         const std::vector<std::string>& names) {
    lines.Line("");
    lines.Line("ALLELES " + locus.Name + " ; LG " + group.Name);
    const std::array<std::string, 256> alleles = AlleleTexts(locus);
    const std::array<std::string, 256>& colors = ByteTexts();
    std::string line;
    for (int i = 0; i < IndivCount(); ++i) {
        line = names[size_t(i)];
        for (int h = 0; h < Ploidy; ++h) {
            line += '\t';
            line += alleles[locus.GetAllele(i, h)];
            line += '\t';
            line += colors[locus.GetColorCode(i, h)];
        }
        lines.Line(line);
    }
}

void WriteIBDPosition(TLineSink& lines, const TLinkGrp& group, const TIBDposition& position,
                      const std::string& positionText, const std::vector<std::string>& names) {
    lines.Line("");
    lines.Line("IBDPOSITION " + positionText + " ; LG " + group.Name);
    const std::array<std::string, 256>& probabilities = ProbabilityTexts();
    std::string line;
    for (int i = 0; i < IndivCount(); ++i) {
        line = names[size_t(i)];
        for (int h = 0; h < Ploidy; ++h) {
            if (h > 0) line += '\t';
            for (int a = 0; a < NALLELES; ++a) {
                line += '\t';
                line += probabilities[position.GetProb(i, h, a)];
            }
        }
        lines.Line(line);
    }
}

} // namespace

bool WriteDataFile(std::ostream& out, bool withIBD) {
    TLineSink lines(out);
    lines.Line(";\tArbolux datafile exported by Arbolux");
    lines.Line(";\tOriginal datafile: " + DataName + DataExt);
    lines.Line("");
    WriteHeaderBlock(lines, withIBD);
    WritePedigreeBlock(lines, withIBD);
    WriteMapBlock(lines, withIBD);
    lines.Line("");
    lines.Line("; *************************************");
    WriteAllelesBlock(lines, withIBD);
    out.flush();
    return lines.Good();
}

bool WriteDataFile(const std::string& path, bool withIBD) {
    try {
        WriteFileAtomically(path, [&](std::ostream& out) { return WriteDataFile(out, withIBD); });
        LastError.clear();
        return true;
    } catch (const Exception& e) {
        LastError = e.Message;
    } catch (const std::exception& e) {
        LastError = "Cannot write file " + path + ": " + e.what();
    }
    return false;
}

const std::string& LastWriteError() {
    return LastError;
}

void WriteHeaderBlock(TLineSink& lines, bool withIBD) {
    lines.Line("POPULATION =\t" + WrittenName(PopulationName, "Population name"));
    std::string unknown = "UNKNOWN =";
    for (const std::string& symbol : UnknownSymbols)
        unknown += TabChar + symbol;
    lines.Line(unknown);
    lines.Line("NULLHOMOZ =\t" + NullHomozSymbol);
    lines.Line("CONFIRMEDNULL =\t" + ConfirmedNullSymbol);
    lines.Line("PLOIDY =\t" + IntToStr(Ploidy));
    if (withIBD && NALLELES > 0) lines.Line("NALLELES =\t" + IntToStr(NALLELES));
}

std::string PedigreeColumnsLine() {
    std::string line = "Name\t" + ParentLabel(0) + TabChar + ParentLabel(1);
    for (const TIndivDatum& column : IndivDatum)
        line += TabChar + WrittenColumnName(column.Name);
    return line;
}

void WritePedigreeBlock(TLineSink& lines, bool) {
    lines.Line("");
    lines.Line("PEDIGREE");
    lines.Line(PedigreeColumnsLine());
    for (int i = 0; i < IndivCount() && lines.Good(); ++i)
        lines.Line(PedigreeLine(i));
}

std::string PedigreeLine(int i, const std::string& replacement) {
    const TIndiv& ind = Indiv[size_t(i)];
    const bool replace = !replacement.empty() && replacement != "0";
    auto parentText = [&](int32_t parent) {
        if (parent >= 0) return WrittenName(Indiv[size_t(parent)].Name, "Individual name");
        return replace ? WrittenName(replacement, "Individual name") : MissingValueText();
    };
    std::string parent1 = MissingValueText(), parent2 = MissingValueText();
    if (const TCrossing* crossing = ind.Crossing) {
        parent1 = parentText(crossing->Parent1);
        if (crossing->Type == ctSelfing)
            parent2 = crossing->Parent1 >= 0 ? parent1 : MissingValueText();
        else if (crossing->Type > ctSelfing && crossing->Type < CrossTypeCount)
            parent2 = CrossTypeIndicators[crossing->Type];
        else
            parent2 = parentText(crossing->Parent2);
    }
    std::string line =
        WrittenName(ind.Name, "Individual name") + TabChar + parent1 + TabChar + parent2;
    for (int t = 0; t < TraitCount(); ++t)
        line += TabChar + WrittenName(TraitValueText(t, i, MissingValueText()), "Trait value");
    return line;
}

std::string NewParentLine(const std::string& name) {
    std::string line = WrittenName(name, "Individual name") + TabChar + MissingValueText() +
                       TabChar + MissingValueText();
    for (int t = 0; t < TraitCount(); ++t)
        line += TabChar + MissingValueText();
    return line;
}

void WriteMapBlock(TLineSink& lines, bool withIBD) {
    const bool ibd = withIBD && NALLELES > 0;
    for (const auto& group : LinkGrp) {
        // Without its loci and IBD positions a group would not read back.
        if (group->Loci.empty() && !ibd) continue;
        lines.Line("");
        lines.Line("LINKAGEGROUP " + group->Name);
        lines.Line("");
        if (!group->Loci.empty()) {
            lines.Line("MAP");
            for (const auto& locus : group->Loci)
                lines.Line(locus->Name + TabChar + MapPositionText(locus->Position));
        }
        for (const auto& locus : group->Loci) {
            lines.Line("");
            lines.Line("LOCUS " + locus->Name);
            std::string names = "ALLELENAMES";
            for (const std::string& name : locus->AlleleNames)
                names += TabChar + QuoteName(name);
            lines.Line(names);
            if (withIBD && !locus->FounderAlleles.empty()) {
                std::string founders = "FOUNDERALLELES";
                for (int8_t code : locus->FounderAlleles)
                    founders += TabChar + FounderAlleleText(*locus, code);
                lines.Line(founders);
            }
        }
        if (ibd) {
            lines.Line("");
            std::string positions = "IBDPOSITIONS";
            for (const std::string& text : IBDPositionTexts(*group))
                positions += TabChar + text;
            lines.Line(positions);
        }
    }
}

void WriteAllelesBlock(TLineSink& lines, bool withIBD) {
    const std::vector<std::string> names = QuotedIndividualNames();
    for (const auto& group : LinkGrp)
        for (const auto& locus : group->Loci) {
            if (!lines.Good()) return;
            WriteAllelesOfLocus(lines, *group, *locus, names);
        }
    if (!withIBD || NALLELES <= 0) return;
    for (const auto& group : LinkGrp) {
        const std::vector<std::string> texts = IBDPositionTexts(*group);
        for (size_t p = 0; p < group->IBDPos.size(); ++p) {
            if (!lines.Good()) return;
            WriteIBDPosition(lines, *group, *group->IBDPos[p], texts[p], names);
        }
    }
}
