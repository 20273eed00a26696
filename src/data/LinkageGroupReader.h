#pragma once

class TInTextfile;
struct TDataFileRead;

// The linkage-group sections of a data file: per group its name, an optional MAP with one
// line per locus and one LOCUS block per map locus, and the IBDPOSITIONS list. Every
// reader raises Exception with the message text on any error.

/// Reads one linkage group, starting just after its LINKAGEGROUP or GROUP keyword: appends
/// the group, its loci (LocusCount grows) and its IBD positions. Afterwards the line that
/// follows the group is current, for the driver to read the next keyword from column 1.
/// Applies the all-or-none rules: every group has a MAP with loci or none has
/// ("MAPs and Loci should occur in all linkage groups or in none"); the IBDPOSITIONS line
/// is required with NALLELES > 0 and refused with NALLELES = 0; its positions must be
/// numbers, strictly ascending.
void ReadLinkageGroup(TDataFileRead& read);

/// Reads the map lines of group `group`, from the current line (the one after MAP) up to
/// the first line that begins with LOCUS or the end of the file, and creates one locus per
/// line, in order. In a group named UNMAPPED (any case) only the names are read and the
/// loci stand at 0, 1, 2 ...; elsewhere the positions must be numbers in ascending order
/// (equal ones allowed).
void ReadMap(TInTextfile& file, int group);

/// Reads the LOCUS block of locus `locus` of group `group`: the LOCUS line, the ALLELENAMES
/// line and, when the file has them, the FOUNDERALLELES line (all LOCUS blocks have one or
/// none, as the first block of the file decides; HasFounderAlleles records it). A locus
/// holds at most 128 allele names, also counting the names that FOUNDERALLELES adds.
void ReadLocus(TDataFileRead& read, int group, int locus);
