#include "data/IBDReader.h"

#include "platform/Exception.h"

namespace {
[[noreturn]] void NotYet() {
    throw Exception("IBD probabilities cannot be read yet");
}
} // namespace

void ReadIBDPosition(TDataFileRead&, int, int) {
    NotYet();
}
void AttachLociToIBDPositions(int) {
    NotYet();
}
void FindFounderAlleleOrigins(TDataFileRead&) {
    NotYet();
}
void OrderFounderAlleles() {
    NotYet();
}
