#include "results/PostiRiepilogo.h"

namespace quirzo {

DisposizioneSlot DisponiSlot(int numGiocatori) {
    DisposizioneSlot d;
    for (int i = 0; i < SlotRiepilogo; ++i)
        d.left[i] = LeftSlotProgettato(i);
    if (numGiocatori % 2 == 0) {
        d.primo = (SlotRiepilogo - numGiocatori) / 2;
        return d;
    }
    const int primoLeft = numGiocatori == 1 ? 6500 : numGiocatori == 3 ? 3900 : 1500;
    for (int i = 0; i < numGiocatori && i < SlotRiepilogo; ++i)
        d.left[i] = primoLeft + PassoSlot * i;
    return d;
}

std::string RigaStato(std::int16_t round, std::int16_t rounds, std::int16_t numBandiere) {
    if (rounds >= 99) return "Conquista " + std::to_string(numBandiere) + " Bandiere";
    return "Round " + std::to_string(round) + "/" + std::to_string(rounds);
}

} // namespace quirzo
