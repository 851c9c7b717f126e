#include "BoardEntry.h"

#include "board/Form3.h"
#include "shell/GameModule.h"

#include "ui/App.h"

#include <algorithm>

namespace quirzo {

namespace {
constexpr std::size_t MaxGiocatori = 6;
constexpr std::size_t MaxCaratteri = 11; // as the names screen allows

std::size_t Caratteri(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
} // namespace

std::optional<std::string> ErroreNomiTabellone(const std::vector<std::string>& nomi) {
    if (nomi.empty() || nomi.size() > MaxGiocatori)
        return "--tabellone takes the names of 1 to 6 players";
    for (const std::string& nome : nomi)
        if (nome.empty() || Caratteri(nome) > MaxCaratteri)
            return "a player's name has 1 to 11 characters: \"" + nome + "\"";
    return std::nullopt;
}

void ApriTabellone(GameModule& modulo, const std::vector<std::string>& nomi) {
    const auto n = static_cast<std::int16_t>(nomi.size());
    modulo.Gioco->CreaPartita(n, modulo.OpzRounds, modulo.OpzBandiere, modulo.OpzTempo);
    for (std::int16_t i = 1; i <= n; ++i) {
        auto giocatore = std::make_unique<Player>();
        giocatore->CreaGiocatore(nomi[static_cast<std::size_t>(i - 1)], i, std::to_string(i));
        modulo.Gioco->giocatore(i, std::move(giocatore));
    }
    Form3 tabellone(modulo);
    modulo.app().showModal(tabellone);
}

} // namespace quirzo
