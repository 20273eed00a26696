#pragma once

/// Reads a small data set into the store for the targets whose input is read against loaded
/// data: five individuals A to E and "Q R" (a name with a blank); the trait columns Height
/// (integers), Colour (labels), Shape (letters) and a second Height (reals); the linkage
/// groups Chr1 (M1, M2, M3) and Chr2 (M4, M5) with founder alleles and IBD positions; three
/// colour codes and four founder alleles. Aborts when the read fails.
void LoadSampleDataSet();
