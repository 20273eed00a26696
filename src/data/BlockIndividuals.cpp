#include "data/BlockIndividuals.h"

#include "data/DataStore.h"
#include "data/ReservedWords.h"
#include "platform/Text.h"

void TBlockIndividuals::Begin() {
    const size_t count = size_t(IndivCount());
    if (SeenMark.size() != count || ++SeenBlock == 0) {
        SeenMark.assign(count, 0);
        SeenBlock = 1;
        Successor.assign(count, -1);
        First = -1;
        ReservedName.resize(count);
        for (size_t k = 0; k < count; ++k)
            ReservedName[k] = IsReservedWord(Indiv[k].Name);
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

bool TBlockIndividuals::LineIndividual(std::string_view name, int& index) {
    if (name.empty()) return false;
    // The name of a known individual is a reserved word only when that individual's is:
    // the per-line test against the reserved words is needed for unknown names only.
    const int k = Find(name);
    if (k >= 0 ? ReservedName[size_t(k)] != 0 : IsReservedWord(name)) return false;
    index = k;
    return true;
}

bool TBlockIndividuals::MarkSeen(int index) {
    uint32_t& mark = SeenMark[size_t(index)];
    if (mark == SeenBlock) return false;
    mark = SeenBlock;
    return true;
}
