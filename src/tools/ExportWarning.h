#pragma once

#include <string>

/// The one message of a population data export, from the number of individuals it added
/// (`added` >= 0) and whether semi-founders remain in the exported population; empty when
/// there is nothing to say. A CR LF inside the text is a line break:
/// - nobody added, none remaining: "";
/// - some added, none remaining: "Warning: <added> individuals added to avoid exporting
///   semi-founders";
/// - nobody added, some remaining: "Warning: exported data contain semi-founders and may be
///   incompatible with Quilven" CR LF "(see list in export file)";
/// - some added, some remaining: "Warning: <added> individuals added trying to avoid
///   exporting semi-founders but not successful," CR LF "may be incompatible with Quilven"
///   CR LF "(see list in export file)".
std::string ExportWarning(int added, bool semiFoundersRemain);
