// Start-up of the game. The screens are not built yet: for now the program says so plainly
// and checks that the match engine and the board geometry are in place.
#include "board/geometry/GfxFaccine.h"
#include "board/geometry/GfxNodi.h"
#include "engine/Cuore.h"

#include <iostream>

int main() {
    quirzo::Cuore gioco;
    gioco.CreaPartita(1, 6, 5, 30);
    const quirzo::GfxNodi nodi;
    std::cout << "Quirzo': the match engine and the board geometry are built "
              << "(rope 3 has " << quirzo::NodiCorda(3) << " knots, its first at " << nodi.Left(3)
              << "," << nodi.Top(1) << " twips).\n"
              << "Not built yet: the question bank, the screens, the artwork and the sounds, "
              << "so there is no game to play yet.\n";
    return 1;
}
