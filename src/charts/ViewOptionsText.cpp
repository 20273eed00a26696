/*
 * Writes a TViewOptions as text lines and reads them back. Most options are key=value lines; a
 * list of colours or names sits on the line after its count key, and IBDColors and InfoTraits are
 * lines that start with their keyword. ReadViewOptions first resets to the built-in defaults, then
 * takes each key present, clamps numbers to the dialog's ranges and resolves names of traits, loci
 * and linkage groups against the data store, dropping a mode whose data cannot be found. With
 * forDefaults the parts tied to one data set are neither written nor read.
 */
#include "charts/ViewOptionsText.h"

#include "charts/ColorHelpers.h"
#include "data/DataStore.h"
#include "data/TextHelpers.h"
#include "data/Tokenizer.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace {

// Writing.

/// Colours are written as the signed value of their 32 bits, as they are read back.
int64_t ColorValue(TColor color) {
    // Example: a colour with all 32 bits set is written as -1, and ReadColor turns -1 back into
    // the same bits.
    return int32_t(color);
}

class TOptionWriter {
public:
    explicit TOptionWriter(TStringList& lines) : Lines(lines) {}

    void Int(const char* key, int64_t value) { Text(key, IntToStr(value)); }
    void Bool(const char* key, bool value) { Text(key, value ? "1" : "0"); }
    void Color(const char* key, TColor value) { Int(key, ColorValue(value)); }
    // "key=value", for example "GenerDist=5".
    void Text(const char* key, const std::string& value) { Lines.push_back(key + ("=" + value)); }
    // Four keys share the prefix, for example "INameFontName", "INameFontSize", "INameFontStyle"
    // and "INameFontColor".
    void Font(const std::string& prefix, const TFntAtt& font) {
        Text((prefix + "Name").c_str(), font.Name);
        Int((prefix + "Size").c_str(), font.Size);
        Int((prefix + "Style").c_str(), font.Style);
        Color((prefix + "Color").c_str(), font.Color);
    }
    /// A list line: every colour followed by a blank.
    void ColorList(const std::vector<TColor>& colors, size_t count) {
        // The line carries no key: the reader finds it as the line after its count key (ListLine).
        // No more colours are written than `count` or than the list holds.
        std::string line;
        for (size_t i = 0; i < std::min(count, colors.size()); ++i)
            line += IntToStr(ColorValue(colors[i])) + " ";
        Lines.push_back(line);
    }
    /// A keyword line: the keyword, then every value preceded by a blank.
    void KeywordLine(const char* keyword, const std::vector<int64_t>& values) {
        // For example "IBDColors 255 65280"; without values the line is the keyword alone.
        std::string line = keyword;
        for (int64_t v : values)
            line += " " + IntToStr(v);
        Lines.push_back(line);
    }

private:
    TStringList& Lines;
};

// Only letter and label traits carry a colour per category (TraitColors).
bool HasCategories(const TIndivDatum& datum) {
    return datum.Type == ttLetter || datum.Type == ttLabel;
}

bool ValidGroup(int lg) {
    return lg >= 0 && lg < LinkGrpCount();
}

// Reading.

/// The lines of one options block with the look-ups of its keys.
class TOptionLines {
public:
    explicit TOptionLines(const TStringList& lines) : Lines(lines) {
        for (size_t i = 0; i < lines.size(); ++i) {
            // Lines without '=', such as list and keyword lines, get no name.
            const size_t eq = lines[i].find('=');
            if (eq == std::string::npos) continue;
            // Names are kept upper-cased for Value and unchanged for ListLine, so "pagecol=1"
            // answers Value("PageCol") but not ListLine("PageCol").
            const std::string_view name(lines[i].data(), eq);
            // emplace keeps the first line of a name.
            ByName.emplace(UpperCase(name), int(i));
            ByExactName.emplace(std::string(name), int(i));
        }
    }

    /// The value of the first line whose name is `key`, letter case ignored.
    bool Value(std::string_view key, std::string_view& value) const {
        auto it = ByName.find(UpperCase(key));
        if (it == ByName.end()) return false;
        const std::string& line = Lines[size_t(it->second)];
        // Everything after the first '=' is the value, so a value may itself hold '='.
        value = std::string_view(line).substr(line.find('=') + 1);
        return true;
    }
    bool Int(std::string_view key, int32_t& value) const {
        std::string_view text;
        return Value(key, text) && TryStrToInt(text, value);
    }

    /// The field takes the key's integer value, clamped to [min, max]; it keeps its value
    /// when the key is missing or its value is not an integer.
    void ReadInt(std::string_view key, int& field, int min = std::numeric_limits<int>::min(),
                 int max = std::numeric_limits<int>::max()) const {
        int32_t v;
        // Example: CrossSizeMM=120000 with max MaxCrossSizeMM gives 99990; CrossSizeMM=abc keeps
        // the field.
        if (Int(key, v)) field = std::clamp(int(v), min, max);
    }
    void ReadColor(std::string_view key, TColor& field) const {
        int32_t v;
        // The signed value is taken back as its 32 bits, undoing ColorValue.
        if (Int(key, v)) field = TColor(uint32_t(v));
    }
    /// True exactly for the integer 1, false for any other integer.
    void ReadBool(std::string_view key, bool& field) const {
        int32_t v;
        // For example "ShowCrossings=2" makes the field false.
        if (Int(key, v)) field = v == 1;
    }
    /// The value without surrounding double quotes; an empty result keeps the field.
    void ReadText(std::string_view key, std::string& field) const {
        std::string_view text;
        if (!Value(key, text)) return;
        // Quotes are stripped only while more than one character remains: "\"Arial\"" gives Arial,
        // and a value of two quotes leaves one quote.
        while (text.size() > 1 && text.front() == '"')
            text.remove_prefix(1);
        while (text.size() > 1 && text.back() == '"')
            text.remove_suffix(1);
        if (!text.empty()) field = std::string(text);
    }
    std::string Text(std::string_view key) const {
        // Empty when the key is missing or its value is empty, which LastIndexNamed takes as no
        // name.
        std::string text;
        ReadText(key, text);
        return text;
    }
    void ReadFont(const std::string& prefix, TFntAtt& font) const {
        ReadText(prefix + "Name", font.Name);
        // Sizes below MinFontSize are raised to it; there is no upper bound.
        ReadInt(prefix + "Size", font.Size, MinFontSize);
        ReadInt(prefix + "Style", font.Style);
        ReadColor(prefix + "Color", font.Color);
    }

    /// The list line of a count key: the line after the first line whose name is exactly
    /// `key`; -1 when there is none or that line is the last.
    int ListLine(const std::string& key) const {
        auto it = ByExactName.find(key);
        if (it == ByExactName.end() || it->second + 1 >= int(Lines.size())) return -1;
        return it->second + 1;
    }
    /// The first line whose first item is exactly `keyword`, -1 when there is none.
    int KeywordLine(std::string_view keyword) const {
        std::string item;
        // Each call scans every line from the start.
        for (int i = 0; i < int(Lines.size()); ++i) {
            int pos = 1;
            NextToken(i, pos, item, Lines);
            if (item == keyword) return i;
        }
        return -1;
    }

    /// The items of one line in turn, as NextToken gives them (empty at the end).
    class TItems {
    public:
        TItems(const TStringList& lines, int line) : Lines(lines), Line(line) {}
        const std::string& Next() {
            // Pos advances with each call, so items come in line order.
            NextToken(Line, Pos, Item, Lines);
            return Item;
        }
        bool NextInt(int32_t& value) { return TryStrToInt(Next(), value); }

    private:
        const TStringList& Lines;
        int Line;
        int Pos = 1;
        std::string Item;
    };
    TItems Items(int line) const { return TItems(Lines, line); }

    /// A count key whose value must equal `expected` (> 0) with a list line of that many
    /// integers; the colours, or nothing when anything does not fit.
    std::vector<TColor> ColorList(const std::string& key, int expected) const {
        int32_t count;
        // Example: TraitColCount=3 with a trait of 3 categories reads three integers; if the trait
        // now has 4 categories, or the list line holds only two integers, the result is empty.
        if (expected <= 0 || !Int(key, count) || count != expected) return {};
        const int line = ListLine(key);
        if (line < 0) return {};
        TItems items = Items(line);
        std::vector<TColor> colors;
        for (int k = 0; k < count; ++k) {
            int32_t v;
            if (!items.NextInt(v)) return {};
            colors.push_back(TColor(uint32_t(v)));
        }
        return colors;
    }

private:
    const TStringList& Lines;
    std::unordered_map<std::string, int> ByName;
    std::unordered_map<std::string, int> ByExactName;
};

/// The last index whose name equals `name`, -1 when none or when `name` is empty.
template <typename Range, typename NameOf>
int LastIndexNamed(const Range& range, const std::string& name, NameOf nameOf) {
    // An empty name matches nothing, so a missing key resolves to -1.
    if (name.empty()) return -1;
    // From the end, so with duplicate names the later entry wins.
    for (int i = int(range.size()) - 1; i >= 0; --i)
        if (nameOf(range[size_t(i)]) == name) return i;
    return -1;
}

void ReadColorTrait(TViewOptions& o, const TOptionLines& in) {
    const int t = LastIndexNamed(IndivDatum, in.Text("ColorTrait"),
                                 [](const TIndivDatum& d) -> const std::string& { return d.Name; });
    // An unknown or missing trait name leaves ColorTrait at -1 from SetDefaults.
    if (t < 0) return;
    o.ColorTrait = t;
    const TIndivDatum& datum = IndivDatum[size_t(t)];
    // A trait without categories keeps TraitColors empty.
    if (!HasCategories(datum)) return;
    o.TraitColors = in.ColorList("TraitColCount", datum.CategoryCount());
    // Without a fitting colour list a category trait cannot colour the boxes, so they fall back to
    // IBackCol.
    if (o.TraitColors.empty()) {
        o.IFixedColor = true;
        o.ColorTrait = -1;
    }
}

void ReadMarkCodeColors(TViewOptions& o, const TOptionLines& in) {
    int32_t n = 0;
    // A missing or non-integer count leaves n at 0, so nothing is read.
    in.Int("MarkCodeColors", n);
    const int line = in.ListLine("MarkCodeColors");
    if (line < 0) return;
    auto items = in.Items(line);
    // Only the first entries are replaced: with MarkCodeColors=3 and five code colours, codes 3
    // and 4 keep their defaults; a non-integer item stops the reading, keeping the defaults from
    // there.
    const int count = std::min(int(n), int(o.MarkCodeColors.size()));
    for (int k = 0; k < count; ++k) {
        int32_t v;
        if (!items.NextInt(v)) break;
        o.MarkCodeColors[size_t(k)] = TColor(uint32_t(v));
    }
}

void ReadMarkSelection(TViewOptions& o, const TOptionLines& in) {
    int32_t count = 0;
    in.Int("MarkSelCount", count);
    // An empty selection is written as MarkSelCount=0 with no list line after it.
    if (count <= 0) return;
    const int line = in.ListLine("MarkSelCount");
    // A positive count without a following line aborts the whole read.
    if (line < 0) throw Exception("ReadViewOptions: Marker names not found");
    // The first locus of each name, groups and loci in order, as LocusByName finds it.
    std::unordered_map<std::string_view, int> locusByName;
    for (const auto& grp : LinkGrp)
        for (const auto& locus : grp->Loci)
            locusByName.emplace(locus->Name, LocusIndex(*locus));
    auto items = in.Items(line);
    for (int k = 0; k < count; ++k) {
        const std::string& item = items.Next();
        // Fewer names than the count give an empty item, handled as an unknown name.
        auto it = item.empty() ? locusByName.end() : locusByName.find(item);
        if (it == locusByName.end()) {
            // One unknown name drops the whole selection rather than keeping part of it, and a
            // chart set to show markers shows names only.
            o.MarkSel.clear();
            if (o.IndivContents == icMarkers) o.IndivContents = icNone;
            return;
        }
        o.MarkSel.push_back(it->second);
    }
}

void ReadIBDColors(TViewOptions& o, const TOptionLines& in) {
    const int line = in.KeywordLine("IBDColors");
    if (line < 0) return;
    auto items = in.Items(line);
    // Skips the keyword itself.
    items.Next(); // the keyword
    std::vector<TColor> colors;
    // Exactly NALLELES integers are taken; further items are ignored.
    for (int a = 0; a < NALLELES; ++a) {
        int32_t v;
        if (!items.NextInt(v)) {
            // A short list gives the default colours; HomFounders is still false from SetDefaults
            // here.
            o.MakeIBDColors();
            return;
        }
        colors.push_back(TColor(uint32_t(v)));
    }
    o.IBDColors = std::move(colors);
}

bool IsIBDMode(TIndivContents contents) {
    return contents == icIBDprob || contents == icIBDall;
}

void ReadIBDMarkers(TViewOptions& o, const TOptionLines& in, bool forDefaults) {
    o.IBDmrkSel.clear();
    // Marker choices belong to one data set and one group; defaults and charts without a group
    // show every marker.
    if (forDefaults || o.LG < 0) {
        o.AllIBDmrk = true;
        return;
    }
    in.ReadBool("AllIBDmrk", o.AllIBDmrk);
    if (o.AllIBDmrk) return;
    const int line = in.ListLine("AllIBDmrk");
    // As with MarkSelCount, a false AllIBDmrk must be followed by its name line.
    if (line < 0) throw Exception("ReadViewOptions: IBD Marker names not found");
    const TLinkGrp& grp = *LinkGrp[size_t(o.LG)];
    std::unordered_map<std::string_view, size_t> lociOfGroup;
    for (size_t i = 0; i < grp.Loci.size(); ++i)
        lociOfGroup.emplace(grp.Loci[i]->Name, i);
    std::vector<uint8_t> shown(grp.Loci.size(), 0);
    auto items = in.Items(line);
    for (;;) {
        const std::string& item = items.Next();
        // Names are read until the line ends, so an empty name line leaves every marker hidden
        // with AllIBDmrk false.
        if (item.empty()) break;
        auto it = lociOfGroup.find(item);
        if (it == lociOfGroup.end()) {
            // One name outside the group shows every marker and drops an IBD mode.
            o.AllIBDmrk = true;
            if (IsIBDMode(o.IndivContents)) o.IndivContents = icNone;
            return;
        }
        shown[it->second] = 1;
    }
    o.IBDmrkSel = std::move(shown);
}

void ReadInfoTraits(TViewOptions& o, const TOptionLines& in) {
    const int line = in.KeywordLine("InfoTraits");
    if (line < 0) return;
    // A keyword line, even one without numbers, first hides every trait; without the line all
    // traits stay shown from SetDefaults.
    std::fill(o.InfoTraits.begin(), o.InfoTraits.end(), 0);
    auto items = in.Items(line);
    items.Next(); // the keyword
    int32_t t;
    // Reading stops at the first item that is not an integer or not a trait index; traits set
    // before it stay set.
    while (items.NextInt(t) && t >= 0 && t < int(o.InfoTraits.size()))
        o.InfoTraits[size_t(t)] = 1;
}

} // namespace

void WriteViewOptions(const TViewOptions& o, TStringList& lines, bool forDefaults) {
    TOptionWriter out(lines);
    out.Color("PageCol", o.PageCol);
    out.Bool("ShowCrossings", o.ShowCrossings);
    out.Int("CrossSizeMM", o.CrossSizeMM);
    out.Bool("LeftRight", o.LeftRight);
    out.Int("GenerDist", o.GenerDist);
    out.Int("BetwFamSpace", o.BetwFamSpace);
    out.Int("BetwSibSpace", o.BetwSibSpace);
    out.Color("IBackCol", o.IBackCol);
    out.Color("LoCol", o.LoCol);
    out.Color("HiCol", o.HiCol);
    out.Color("MVCol", o.MVCol);
    out.Bool("IFixedColor", o.IFixedColor);
    // Only a chart coloured by a valid trait writes it, by its quoted name.
    if (!forDefaults && !o.IFixedColor && o.ColorTrait >= 0 && o.ColorTrait < TraitCount()) {
        const TIndivDatum& datum = IndivDatum[size_t(o.ColorTrait)];
        out.Text("ColorTrait", QuoteName(datum.Name));
        // The colour list only while it still has one entry per category, as ColorList requires
        // when reading.
        if (HasCategories(datum) && datum.CategoryCount() == o.TraitColCount()) {
            out.Int("TraitColCount", o.TraitColCount());
            out.ColorList(o.TraitColors, o.TraitColors.size());
        }
    }
    out.Bool("IndFront", o.IndFront);
    out.Bool("IndFrames", o.IndFrames);
    out.Bool("NameCentered", o.NameCentered);
    // An out-of-range value is written as "icNone".
    const int contents = o.IndivContents < IndivContentsCount ? o.IndivContents : icNone;
    out.Text("IndivContents", IndivContentsNames[contents]);
    out.Font("INameFont", o.INameFont);
    // Always zero: nothing selects traits.
    out.Int("TraitSelCount", 0);
    out.Bool("MarkByName", o.MarkByName);
    out.Int("MarkCodeColors", ColorCodeCount);
    // ColorList writes no more colours than MarkCodeColors holds.
    if (ColorCodeCount > 0) out.ColorList(o.MarkCodeColors, ColorCodeCount);
    if (!forDefaults) {
        // Only entries that name a locus, so that count and names agree.
        std::string names;
        int count = 0;
        for (int32_t k : o.MarkSel)
            if (const TLocus* locus = LocusByIndex(k)) {
                names += QuoteName(locus->Name) + " ";
                ++count;
            }
        out.Int("MarkSelCount", count);
        // The names line only when something is counted, matching ReadMarkSelection.
        if (count > 0) lines.push_back(names);
    }
    out.Int("ProbWidthMM", o.ProbWidthMM);
    out.Int("ProbHeighMM", o.ProbHeighMM);
    // An invalid group is written as "LG=", which reads back as no group.
    out.Text("LG", ValidGroup(o.LG) ? QuoteName(LinkGrp[size_t(o.LG)]->Name) : "");
    out.Int("ProbBig", o.ProbBig);
    out.Int("ProbSmall", o.ProbSmall);
    std::vector<int64_t> values;
    for (TColor c : o.IBDColors)
        values.push_back(ColorValue(c));
    out.KeywordLine("IBDColors", values);
    out.Bool("HomFounders", o.HomFounders);
    out.Font("AlleleFont", o.AlleleFont);
    // Defaults always claim every marker, matching ReadIBDMarkers with forDefaults.
    out.Bool("AllIBDmrk", forDefaults || o.AllIBDmrk);
    if (!forDefaults && !o.AllIBDmrk) {
        std::string names;
        if (ValidGroup(o.LG)) {
            const TLinkGrp& grp = *LinkGrp[size_t(o.LG)];
            for (size_t i = 0; i < std::min(grp.Loci.size(), o.IBDmrkSel.size()); ++i)
                if (o.IBDmrkSel[i]) names += QuoteName(grp.Loci[i]->Name) + " ";
        }
        // Pushed even when empty or when the group is invalid, so whenever AllIBDmrk is written
        // false the line after it is this list.
        lines.push_back(names);
    }
    out.Color("CrossCol", o.CrossCol);
    out.Color("Par1Col", o.Par1Col);
    out.Color("Par2Col", o.Par2Col);
    out.Color("ParSelfedCol", o.ParSelfedCol);
    out.Bool("InfoSelected", o.InfoSelected);
    out.Bool("InfoParents", o.InfoParents);
    values.clear();
    for (size_t t = 0; t < o.InfoTraits.size(); ++t)
        if (o.InfoTraits[t]) values.push_back(int64_t(t));
    // Indices of the shown traits; an empty list still writes the keyword line, which reads back
    // as every trait hidden.
    out.KeywordLine("InfoTraits", values);
}

void ReadViewOptions(TViewOptions& o, const TStringList& lines, int alleleCount, bool forDefaults) {
    // Keys that are missing keep the built-in defaults, not those of "Options.ini".
    o.SetDefaults();
    const TOptionLines in(lines);

    in.ReadColor("PageCol", o.PageCol);
    in.ReadBool("ShowCrossings", o.ShowCrossings);
    in.ReadInt("CrossSizeMM", o.CrossSizeMM, 0, MaxCrossSizeMM);
    in.ReadBool("LeftRight", o.LeftRight);
    in.ReadInt("GenerDist", o.GenerDist, 0, MaxGenerDist);
    in.ReadInt("BetwFamSpace", o.BetwFamSpace, 0, MaxBetwFamSpace);
    in.ReadInt("BetwSibSpace", o.BetwSibSpace, 0, MaxBetwSibSpace);
    in.ReadColor("IBackCol", o.IBackCol);
    in.ReadColor("LoCol", o.LoCol);
    in.ReadColor("HiCol", o.HiCol);
    in.ReadColor("MVCol", o.MVCol);
    in.ReadBool("IFixedColor", o.IFixedColor);
    // IFixedColor is read first, since a colour trait is looked up only for a chart coloured by
    // trait.
    if (!forDefaults && !o.IFixedColor) ReadColorTrait(o, in);

    in.ReadBool("IndFront", o.IndFront);
    in.ReadBool("IndFrames", o.IndFrames);
    in.ReadBool("NameCentered", o.NameCentered);
    const std::string contents = in.Text("IndivContents");
    // icNone is not tried: a missing or unknown text keeps the default icNone.
    for (TIndivContents c : {icMarkers, icIBDall, icIBDprob, icTraits})
        if (contents == IndivContentsNames[c]) {
            o.IndivContents = c;
            break;
        }
    in.ReadFont("INameFont", o.INameFont);
    // "TraitSelCount=0" is written but not read: nothing selects traits.
    in.ReadBool("MarkByName", o.MarkByName);
    ReadMarkCodeColors(o, in);
    // IndivContents is read before this, so a failed marker selection can drop icMarkers.
    if (!forDefaults) ReadMarkSelection(o, in);

    in.ReadInt("ProbWidthMM", o.ProbWidthMM, 0, MaxProbSizeMM);
    in.ReadInt("ProbHeighMM", o.ProbHeighMM, 0, MaxProbSizeMM);
    // The group is resolved by name, -1 when missing or unknown.
    o.LG = LastIndexNamed(LinkGrp, in.Text("LG"),
                          [](const auto& grp) -> const std::string& { return grp->Name; });
    in.ReadInt("ProbBig", o.ProbBig, 0, MaxProbBig);
    in.ReadInt("ProbSmall", o.ProbSmall);
    // The italic threshold is at most the bold one, also when only the bold one is given.
    o.ProbSmall = std::clamp(o.ProbSmall, 0, o.ProbBig);
    // An IBD mode needs founder alleles and a group; without them the chart shows names only and
    // the group is dropped.
    if ((NALLELES < 1 || o.LG < 0) && IsIBDMode(o.IndivContents)) {
        o.IndivContents = icNone;
        o.LG = -1;
    }
    // Before HomFounders is read, so default colours are always those of heterozygous
    // founders.
    if (alleleCount == NALLELES && NALLELES > 0) ReadIBDColors(o, in);
    in.ReadBool("HomFounders", o.HomFounders);
    in.ReadFont("AlleleFont", o.AlleleFont);
    // After LG and IndivContents are settled, since the markers are looked up in group LG and a
    // failure drops an IBD mode.
    ReadIBDMarkers(o, in, forDefaults);

    in.ReadColor("CrossCol", o.CrossCol);
    in.ReadColor("Par1Col", o.Par1Col);
    in.ReadColor("Par2Col", o.Par2Col);
    in.ReadColor("ParSelfedCol", o.ParSelfedCol);
    in.ReadBool("InfoSelected", o.InfoSelected);
    in.ReadBool("InfoParents", o.InfoParents);
    ReadInfoTraits(o, in);
}
