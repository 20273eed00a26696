#pragma once

#include "platform/StringList.h"

#include <cstdint>
#include <string>

class TLocus;

// Imputing the unknown alleles of founders that have a single child: the allele the child
// cannot have from its other parent comes from the founder; the founder's second,
// non-transmitted allele gets an allele name of the user's choosing.

/// The log line for the child `i` whose genotype at `locus` has no explanation:
/// "error: ind=" + name + TAB + "LG=" + group name + TAB + "locus=" + locus name (unquoted).
std::string ImputeErrorLine(int i, const TLocus& locus);

/// The text added to ImputeErrorLine when a locus has 128 allele names already and cannot
/// take the non-transmitted allele as a new one.
extern const std::string TooManyAlleleNamesText; // "too many allele names"

/// True when individual i is a founder that is a parent in exactly one crossing, and that
/// crossing has exactly one child.
bool IsSingleChildFounder(int i);

/// Imputes founder f (IsSingleChildFounder, diploid data) at every locus, groups and loci
/// in order, where both its alleles are unknown, from the codes of its child c and the
/// possible alleles of c's other parent (f itself for the one-parent crossing types).
/// Imputed alleles get the colour code `code`; a new non-transmitted allele name
/// `alleleText` is appended to the locus's names. A genotype of c without explanation adds
/// ImputeErrorLine(c, locus) to `log` and changes nothing; so does, with TAB +
/// TooManyAlleleNamesText, a locus full of allele names. Does nothing for any other
/// individual or ploidy.
void ImputeFounderAlleles(int f, const std::string& alleleText, uint8_t code, TStringList& log);

/// The imputation pass over the data set: with diploid data and at least one linkage
/// group, for every single-child founder in global index order, the line "Founder: " +
/// name and its imputation (ImputeFounderAlleles). Each founder sees what was imputed
/// before it. Returns the log; empty for other data, which stay unchanged. Takes time in
/// proportion to the individuals times the loci at most.
TStringList ImputeSingleChildFounders(const std::string& alleleText, uint8_t code);

/// The name of the imputation log in the directory of the new data file.
extern const std::string ImputationLogName; // "Arbolux imputation.log"

/// What ImputeToNewDataFile did.
struct TImputationResult {
    /// Why the new data file could not be written (LastWriteError()); empty when it was.
    /// Without the file no log is saved.
    std::string WriteError;
    /// The log lines (also when not saved).
    TStringList Log;
    /// The saved log's path; empty when the log was empty or not saved.
    std::string LogPath;
    /// Why the log could not be saved; empty otherwise.
    std::string LogError;
};

/// The body of the imputation tool without its window steps, for an allele text that
/// CheckNonTransmittedAllele accepts: the imputation pass
/// (ImputeSingleChildFounders) on the data in memory, the new data file `path` (an
/// absolute name) written without IBD data, and, when it was written and the log holds
/// lines, the log saved atomically as ImputationLogName in its directory, replacing an
/// older one. The imputed data stay in memory either way.
///
/// Example:
///     TImputationResult r = ImputeToNewDataFile("/data/cross_imputed.txt", "999", 1);
///     if (!r.WriteError.empty()) ShowMessage(r.WriteError);
TImputationResult ImputeToNewDataFile(const std::string& path, const std::string& alleleText,
                                      uint8_t code);

/// Raises ColorCodeCount to code + 1 when it is lower, so that the imputed alleles' colour
/// code counts when the imputed data stay in the project.
void CountImputedColorCode(uint8_t code);
