#include "board/PostiTabellone.h"

#include "engine/Player.h"

namespace quirzo {

namespace {
constexpr std::int16_t RoundsPerBandiere = 99;
constexpr int PassoBandierina = 400;
constexpr int AbbassaBandierina = 150;
} // namespace

std::int16_t IndiceFaccia(std::int16_t giocatore, std::int16_t colonna, std::int16_t NumGiocatori,
                          std::int16_t NumColonne) {
    if (giocatore < 1 || giocatore > NumGiocatori) return 0;
    if (colonna < 1 || colonna > NumColonne) return -1;
    return static_cast<std::int16_t>((giocatore - 1) * NumColonne + colonna);
}

std::optional<int> PostoFaccia(int X, int Y, std::span<const FacciaSullaCorda> altre) {
    auto sta = [&](const FacciaSullaCorda& f, int x) {
        return f.Visible && f.Left == x && f.Top == Y;
    };
    for (const FacciaSullaCorda& b : altre) {
        if (!sta(b, X)) continue;
        X -= ScartoSecondaFaccia;
        for (const FacciaSullaCorda& altra : altre)
            if (sta(altra, X)) return std::nullopt;
    }
    return X;
}

std::int16_t PosFacciaBandiera(std::int16_t colonna) {
    return static_cast<std::int16_t>(NodiCorda(colonna) + 1);
}

PostoBandierina PostoSegnaBandiera(int avatarLeft, int avatarTop, int nBandiere) {
    return {avatarLeft + PassoBandierina + PassoBandierina * nBandiere,
            avatarTop + AbbassaBandierina};
}

std::int16_t BandiereConquistate(const Player& giocatore, std::int16_t NumColonne) {
    std::int16_t n = 0;
    for (std::int16_t c = 1; c <= NumColonne; ++c)
        if (giocatore.ColonnaIsWin(c)) ++n;
    return n;
}

std::string DidascaliaRound(std::int16_t rounds, std::int16_t Round, std::int16_t NumBandiere) {
    if (rounds == RoundsPerBandiere)
        return NumBandiere < 2 ? "1 Bandiera" : std::to_string(NumBandiere) + " Bandiere";
    return "Round " + std::to_string(Round) + "/" + std::to_string(rounds);
}

} // namespace quirzo
