/*
 * Parses arbolux-gendata options, "--name" or "--name=value", into a TSyntheticDataFile
 * description. ApplyGenDataOption handles one argument and changes only the fields its option
 * names. GenDataDescription splits a blank-separated string and applies each word in order, so a
 * later word overrides an earlier one. Numeric values go through Number, which accepts a value
 * only when all of its text parses.
 */
#include "GenDataOptions.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace {

// from_chars takes no leading blanks or '+', and an unsigned T takes no '-', so "--seed=-1" is
// refused.
template <typename T>
T Number(const std::string& option, const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A partial parse throws too: "12x" reads 12 but leaves "x". An empty value, as in "--seed"
    // without "=", and an out-of-range value also throw.
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("invalid value '" + text + "' of " + option);
    return value;
}

} // namespace

bool ApplyGenDataOption(TSyntheticDataFile& d, const std::string& arg) {
    // Anything not starting with "--" is left to the caller, for which it becomes the output path.
    if (arg.rfind("--", 0) != 0) return false;
    const size_t eq = arg.find('=');
    const std::string option = arg.substr(0, eq);
    // Without '=' the value is empty. Flag options read only the name, whatever follows '='.
    const std::string value = eq == std::string::npos ? "" : arg.substr(eq + 1);
    if (option == "--individuals") {
        d.Pedigree.Individuals = Number<int>(option, value);
    } else if (option == "--founders") {
        d.Pedigree.Founders = Number<int>(option, value);
    } else if (option == "--unknown-parents") {
        d.Pedigree.UnknownParents = Number<int>(option, value);
    } else if (option == "--ploidy") {
        d.Ploidy = Number<int>(option, value);
    } else if (option == "--groups") {
        d.LinkageGroups = Number<int>(option, value);
    } else if (option == "--loci") {
        d.LociPerGroup = Number<int>(option, value);
    } else if (option == "--length") {
        d.GroupLength = Number<double>(option, value);
    } else if (option == "--unmapped") {
        d.UnmappedGroup = true;
    } else if (option == "--allele-names") {
        d.MaxAlleleNames = Number<int>(option, value);
    } else if (option == "--missing") {
        d.MissingRate = Number<double>(option, value);
    } else if (option == "--no-colour-codes") {
        d.ColorCodes = false;
    } else if (option == "--ibd-positions") {
        d.IBDPositionsPerGroup = Number<int>(option, value);
    } else if (option == "--uncertainty") {
        d.Uncertainty = Number<double>(option, value);
    } else if (option == "--no-traits") {
        d.Pedigree.Traits = false;
    } else if (option == "--reversed") {
        d.Pedigree.Reversed = true;
    } else if (option == "--in-order") {
        d.Pedigree.InOrder = true;
    } else if (option == "--seed") {
        d.Pedigree.Seed = Number<uint32_t>(option, value);
    } else if (option == "--demo") {
        // Replaces the whole description, dropping every option applied before it, which is why
        // --demo must come first.
        d = DemoDataFile();
    } else {
        throw std::invalid_argument("unexpected argument " + arg);
    }
    return true;
}

// There is no path slot here, so any word that is not an option throws.
TSyntheticDataFile GenDataDescription(const std::string& args) {
    TSyntheticDataFile d;
    std::istringstream words(args);
    for (std::string arg; words >> arg;)
        if (!ApplyGenDataOption(d, arg)) throw std::invalid_argument("unexpected argument " + arg);
    return d;
}
