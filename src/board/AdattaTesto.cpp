#include "board/AdattaTesto.h"

#include <cmath>

namespace quirzo {

double PuntiCheStanno(double punti, int larghezza, const std::function<int(int px)>& larghezzaA) {
    const int progettati = static_cast<int>(std::lround(punti * 4.0 / 3.0));
    if (larghezzaA(progettati) <= larghezza) return punti;
    int px = progettati - 1;
    while (px > 1 && larghezzaA(px) > larghezza)
        --px;
    return px * 3.0 / 4.0;
}

} // namespace quirzo
