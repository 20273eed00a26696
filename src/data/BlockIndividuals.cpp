#include "data/BlockIndividuals.h"

#include "data/DataStore.h"
#include "platform/Text.h"

void TBlockIndividuals::Begin() {
    const size_t count = size_t(IndivCount());
    if (SeenMark.size() != count || ++SeenBlock == 0) {
        SeenMark.assign(count, 0);
        SeenBlock = 1;
        Successor.assign(count, -1);
        First = -1;
    }
    Last = -1;
}

int TBlockIndividuals::Find(std::string_view name) {
    const int32_t guess = Last < 0 ? First : Successor[size_t(Last)];
    // Names are unique, so a match of the guess is the one individual of that name.
    const int32_t k =
        guess >= 0 && SameBytes(Indiv[size_t(guess)].Name, name) ? guess : IndivIndexByName(name);
    if (k < 0) return -1;
    (Last < 0 ? First : Successor[size_t(Last)]) = k;
    Last = k;
    return k;
}

bool TBlockIndividuals::MarkSeen(int index) {
    uint32_t& mark = SeenMark[size_t(index)];
    if (mark == SeenBlock) return false;
    mark = SeenBlock;
    return true;
}
