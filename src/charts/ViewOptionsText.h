#pragma once

#include "charts/ViewOptions.h"
#include "platform/StringList.h"

// The key=value form of view options, used by the view blocks of project files (the
// project form) and by "Options.ini" (the defaults form, `forDefaults` set). The defaults
// form never carries what depends on one data set: the colour trait, the marker selection
// and a choice of IBD markers.
//
// Example (built-in defaults, project form, two colour codes, four founder alleles, two
// traits): "PageCol=16777215", ..., "MarkCodeColors=2", "0 255 ", "MarkSelCount=0", ...,
// "LG=", ..., "IBDColors 11862016 14529973 181 11908573", ..., "InfoTraits 0 1".

/// Appends one line per option to `lines` (the list is not cleared): "Key=value" lines with
/// integers and colours in signed decimal and booleans as 1 or 0, list lines right after
/// their count line ("TraitColCount=", "MarkCodeColors=", "MarkSelCount=", "AllIBDmrk=";
/// every item followed by a blank), and the lines "IBDColors" and "InfoTraits" with every
/// item preceded by a blank. Names of traits, groups and loci are passed through QuoteName.
void WriteViewOptions(const TViewOptions& options, TStringList& lines, bool forDefaults);

/// Resets `options` to the built-in defaults (SetDefaults) and takes every option that
/// `lines` give. Values are found by key, letter case ignored; list lines follow the first
/// line whose key is exactly the count key. Missing keys and values that do not convert keep
/// the default; lengths, spacings, thresholds and font sizes are clamped to the ranges of the
/// options dialog; names that do not fit the loaded data fall back to defaults. The founder-
/// allele colours are taken only when `alleleCount` equals NALLELES and NALLELES > 0.
/// Raises Exception only in the project form: "ReadViewOptions: Marker names not found" when
/// "MarkSelCount" is positive but no line follows it, and "ReadViewOptions: IBD Marker names
/// not found" when "AllIBDmrk" is 0 for a valid group but no line follows it; the options
/// are then partly read.
void ReadViewOptions(TViewOptions& options, const TStringList& lines, int alleleCount,
                     bool forDefaults);
