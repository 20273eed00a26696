#pragma once

struct TDataFileRead;

/// Reads the ALLELES block of locus `locus` of group `group`, starting at its block line,
/// and leaves column 1 of the line that ended the block current. Raises Exception on any
/// error. Not yet available: raises "ALLELES blocks cannot be read yet".
void ReadAlleles(TDataFileRead& read, int group, int locus);
