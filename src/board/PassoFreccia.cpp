#include "board/PassoFreccia.h"

namespace quirzo {

namespace {
constexpr int IntervalloLento = 250;
constexpr int PassoVeloce = 25;
constexpr int PassoLento = 120;

std::int16_t Passo(Freccia& f) {
    const std::int16_t posto = f.PosFreccia;
    f.PosFreccia = f.PosFreccia >= PostoJolly ? 1 : static_cast<std::int16_t>(f.PosFreccia + 1);
    return posto;
}
} // namespace

TickFreccia AvanzaFreccia(Freccia& f, std::int16_t CordaEstratta, std::int16_t NumColonne) {
    if (f.Interval >= IntervalloLento && f.PassiFreccia == 0)
        f.PassiFreccia =
            static_cast<std::int16_t>(NumColonne - f.PosFreccia + 1 + CordaEstratta + 1);
    if (f.PassiFreccia > 0) {
        TickFreccia t{Passo(f)};
        --f.PassiFreccia;
        f.Interval += PassoLento;
        t.fine = f.PassiFreccia < 1;
        return t;
    }
    if (f.Interval < IntervalloLento) {
        TickFreccia t{Passo(f)};
        f.Interval += PassoVeloce;
        return t;
    }
    return {};
}

} // namespace quirzo
