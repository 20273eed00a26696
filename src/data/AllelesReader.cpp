#include "data/AllelesReader.h"

#include "platform/Exception.h"

void ReadAlleles(TDataFileRead&, int, int) {
    throw Exception("ALLELES blocks cannot be read yet");
}
