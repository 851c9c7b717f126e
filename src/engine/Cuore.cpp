#include "engine/Cuore.h"

#include <cmath>
#include <utility>

namespace quirzo {

namespace {

struct ValoriCorda {
    std::int16_t risposte;
    std::int16_t punti;
    std::int16_t bandiera;
};

ValoriCorda valori(std::int16_t colonna) {
    static constexpr std::array<ValoriCorda, 5> tabella{{
        {4, 3, 30},
        {3, 2, 20},
        {2, 1, 10},
        {3, 2, 20},
        {4, 3, 30},
    }};
    if (colonna < 1 || colonna > 5) return {0, 0, 0};
    return tabella[colonna - 1];
}

} // namespace

Cuore::Cuore() : Cuore(ReseededRandom()) {}

Cuore::Cuore(RandomSource random) : random_(std::move(random)) {}

void Cuore::CreaPartita(std::int16_t nPlayers, std::int16_t nRounds, std::int16_t nbandiere,
                        std::int16_t TempoRisposta) {
    if (nPlayers >= 1 && nPlayers <= 6) NumGiocatori = nPlayers;
    if (nRounds >= 1 && nRounds <= 99) rounds = nRounds;
    NumBandiere = (nbandiere >= 1 && nbandiere <= 3) ? nbandiere : 5;
    NumColonne = 5;
    Round = 1;
    Turno = 1;
    FinePartita = false;
    TimeRisposta = TempoRisposta > 10 ? TempoRisposta : 10;
    Estratto = 0;
    CreaGiocatori();
}

void Cuore::CreaGiocatori() {
    for (std::int16_t i = 1; i <= NumGiocatori; ++i) {
        Giocatori[i] = std::make_unique<Player>();
        Giocatori[i]->Nome = "Giocatore " + std::to_string(i);
    }
}

Player* Cuore::giocatore(std::int16_t Index) const {
    if (Index < 1 || Index > NumGiocatori) return nullptr;
    return Giocatori[Index].get();
}

void Cuore::giocatore(std::int16_t Index, std::unique_ptr<Player> Pl) {
    if (Index < 1 || Index > NumGiocatori) return;
    Giocatori[Index] = std::move(Pl);
}

std::int16_t Cuore::nAnswers(std::int16_t colonna) const {
    return valori(colonna).risposte;
}

std::int16_t Cuore::Punteggio(std::int16_t Col) const {
    return valori(Col).punti;
}

std::int16_t Cuore::PuntiBandiera(std::int16_t Col) const {
    return valori(Col).bandiera;
}

Player* Cuore::ActivePlayer() const {
    return giocatore(GiocatoreAttivo());
}

std::int16_t Cuore::GiocatoreAttivo() const {
    for (std::int16_t i = 1; i <= NumGiocatori; ++i) {
        if (Giocatori[i] && Giocatori[i]->Turno == Turno) return i;
    }
    return 0;
}

std::int16_t Cuore::EstraiColonna() {
    const double r = random_();
    Estratto = static_cast<std::int16_t>(std::floor((NumColonne + 1) * r) + 1);
    return Estratto;
}

bool Cuore::NextGiocatore() {
    if (Turno < NumGiocatori) {
        ++Turno;
        return true;
    }
    Turno = 1;
    return false;
}

bool Cuore::NextRound() {
    if (Round < rounds) {
        Turno = 1;
        ++Round;
        for (std::int16_t i = 1; i <= NumGiocatori; ++i) {
            if (Giocatori[i]) Giocatori[i]->StartTurno = true;
        }
        return true;
    }
    FinePartita = true;
    return false;
}

bool Cuore::Classifica() {
    struct Voce {
        std::int16_t giocatore;
        std::int16_t score;
    };
    std::array<Voce, 7> lista{};
    for (std::int16_t i = 1; i <= NumGiocatori; ++i) {
        lista[i] = {i, Giocatori[i] ? Giocatori[i]->Score : std::int16_t{0}};
    }
    // This exact exchange sort fixes the order of tied players that the summaries show.
    for (int j = 1; j < NumGiocatori; ++j) {
        for (int k = j + 1; k <= NumGiocatori; ++k) {
            if (lista[j].score < lista[k].score) std::swap(lista[j], lista[k]);
        }
    }
    for (std::int16_t i = 1; i <= NumGiocatori; ++i)
        Graduatoria[i] = lista[i].giocatore;
    return true;
}

std::int16_t Cuore::PosClassifica(std::int16_t posizione) const {
    if (posizione < 0 || posizione > 7) return 0;
    return Graduatoria[posizione];
}

} // namespace quirzo
