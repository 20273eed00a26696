#include "data/DataFileWriter.h"

#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "platform/AtomicFile.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"

#include <array>
#include <charconv>
#include <ostream>
#include <vector>

namespace {

std::string LastError;

std::string MapPositionText(float position) {
    return FloatToStrF(position, ffFixed, 8, 2);
}

// The shortest fixed-point text that reads back as exactly this 32-bit position.
std::string ExactPositionText(float position) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, position, std::chars_format::fixed);
    return result.ec == std::errc() ? std::string(text, result.ptr) : MapPositionText(position);
}

// The IBD positions of a group as written, with 2 decimals. Where that would make two
// neighbours equal or out of order, which the reader refuses, the whole group is written
// with the digits that give back each position exactly.
std::vector<std::string> IBDPositionTexts(const TLinkGrp& group) {
    std::vector<std::string> texts;
    texts.reserve(group.IBDPos.size());
    bool ascending = true;
    float previous = 0;
    for (const auto& position : group.IBDPos) {
        texts.push_back(MapPositionText(position->Position));
        double value = 0;
        ascending = ascending && TryStrToFloat(texts.back(), value) &&
                    (texts.size() == 1 || double(previous) < value);
        previous = float(value);
    }
    if (!ascending)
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

std::vector<std::string> QuotedIndividualNames() {
    std::vector<std::string> names;
    names.reserve(Indiv.size());
    for (const TIndiv& ind : Indiv)
        names.push_back(QuoteName(ind.Name));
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
    lines.Line("POPULATION =\t" + QuoteName(PopulationName));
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
        line += TabChar + QuoteName(column.Name);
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
        if (parent >= 0) return QuoteName(Indiv[size_t(parent)].Name);
        return replace ? QuoteName(replacement) : MissingValueText();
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
    std::string line = QuoteName(ind.Name) + TabChar + parent1 + TabChar + parent2;
    for (int t = 0; t < TraitCount(); ++t)
        line += TabChar + QuoteName(TraitValueText(t, i, MissingValueText()));
    return line;
}

std::string NewParentLine(const std::string& name) {
    std::string line =
        QuoteName(name) + TabChar + MissingValueText() + TabChar + MissingValueText();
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
