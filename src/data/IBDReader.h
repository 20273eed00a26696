#pragma once

struct TDataFileRead;

// The IBD probabilities and the founder-allele tables. Not yet available: each raises
// "IBD probabilities cannot be read yet".

/// Reads the IBDPOSITION block of IBD position `position` of group `group`, starting at
/// its block line. Raises Exception on any error.
void ReadIBDPosition(TDataFileRead& read, int group, int position);

/// Gives every locus of the group the IBD position that stands for it, inserting
/// positions where no read one is near enough.
void AttachLociToIBDPositions(int group);

/// Finds the founder individual and homolog of every founder allele (FounderAlleleIndiv,
/// FounderAlleleHomolog). Raises Exception when the first group has no IBD position.
void FindFounderAlleleOrigins(TDataFileRead& read);

/// Creates FounderAlleleOrder, the display order of the founder alleles.
void OrderFounderAlleles();
