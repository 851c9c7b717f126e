#include "draw/BoardLayout.h"

#include "board/geometry/GfxFaccine.h"
#include "board/geometry/GfxNodi.h"
#include "engine/Cuore.h"
#include "engine/Player.h"

#include <array>

namespace quirzo::artwork::board {

namespace {
const GfxNodi& nodi() {
    static const GfxNodi instance;
    return instance;
}
const GfxFaccine& faccine() {
    static const GfxFaccine instance;
    return instance;
}
std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}
} // namespace

double ropeX(int colonna) {
    return pixels(nodi().Left(i16(colonna))) + FlashKnotWidth / 2.0;
}
double knotY(int nodo) {
    return pixels(nodi().Top(i16(nodo))) + FlashKnotHeight / 2.0;
}
int knotCount(int colonna) {
    return NodiCorda(i16(colonna)) + 1;
}
double faceLeft(int colonna) {
    return pixels(faccine().Left(i16(colonna)));
}
double faceTop(int posizione) {
    return pixels(faccine().Top(i16(posizione)));
}

int flagPoints(int colonna) {
    static const Cuore gioco;
    return gioco.PuntiBandiera(i16(colonna));
}

Colour flagColour(int colonna) {
    static const std::array<Colour, Ropes> colours{Colour::hex(0xe03131), Colour::hex(0x1c5fd8),
                                                   Colour::hex(0x2f9e44), Colour::hex(0x15c3d6),
                                                   Colour::hex(0x8e3bd1)};
    return colours.at(static_cast<std::size_t>(colonna - 1));
}

} // namespace quirzo::artwork::board
