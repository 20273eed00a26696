#include "data/LinkageGroupReader.h"

#include "platform/Exception.h"

void ReadLinkageGroup(TDataFileRead&) {
    throw Exception("Linkage groups cannot be read yet");
}

void BuildSortedLoci() {
    throw Exception("Linkage groups cannot be read yet");
}
