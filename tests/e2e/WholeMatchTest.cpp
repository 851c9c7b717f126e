// Whole matches from the main menu to the top ten and back, played by scripted players on the
// real screens, the real question bank and the virtual clock; then the records on disk.
#include "GameRoom.h"
#include "ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace quirzo::testing {
namespace {

using Riga = std::tuple<std::string, int, int, int>; // name, score, rounds, flags

/// The rows of one list of the top ten, in any order among equal scores.
std::vector<Riga> Righe(CQuiz& quiz, const std::string& lista) {
    // Rows with both the name and the score empty are unused places and are skipped; the rest are
    // converted to numbers.
    std::vector<Riga> righe;
    for (const auto& r : quiz.ReadTopTen(lista)) {
        if (r[0].empty() && r[1].empty()) continue;
        righe.emplace_back(r[0], std::stoi(r[1]), std::stoi(r[2]), std::stoi(r[3]));
    }
    // Tuples sort by name, then score, rounds and flags, so two lists match whatever their order
    // among equal scores.
    std::sort(righe.begin(), righe.end());
    return righe;
}

/// The rows the match just played should have stored.
std::vector<Riga> Attese(const Cuore& gioco) {
    // One row per player built from the game's own state, with the match's `rounds` setting (99 in
    // a match for flags) as the rounds column.
    std::vector<Riga> righe;
    for (std::int16_t i = 1; i <= gioco.NumGiocatori; ++i) {
        const Player& p = *gioco.giocatore(i);
        righe.emplace_back(p.Nome, p.Score, gioco.rounds, p.nFlags);
    }
    std::sort(righe.begin(), righe.end());
    return righe;
}

struct Partita {
    const char* nome;
    int giocatori;
    bool perBandiere;
    int numero;
    int tempo;
};

// Makes gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const Partita& c, std::ostream* os) {
    *os << c.nome;
}

class WholeMatch : public ::testing::TestWithParam<Partita> {};

TEST_P(WholeMatch, IsPlayedFromTheMenuToTheTopTenAndItsResultsAreStored) {
    const Partita& c = GetParam();
    // The seed follows from the case: three players and four rounds give 304, four players and two
    // flags give 400+2+1 = 403.
    const auto seme = static_cast<std::uint32_t>(c.giocatori * 100 + c.numero + c.perBandiere);
    GameRoom room(seme);
    ScriptedPlayer players(room.p.app, room.p.events, room.modulo,
                           {c.giocatori, c.perBandiere, c.numero, c.tempo, Uscita::Nessuna, seme});
    players.parti();

    // Every later check assumes the run ended through "Esci dal Gioco", so the test stops here if
    // it didn't.
    ASSERT_TRUE(room.play()) << "the game did not end through \"Esci dal Gioco\"";
    // Running out of questions changes how the match goes, so the remaining checks would not
    // apply.
    ASSERT_FALSE(players.avvisoVisto) << "the bank ran out of questions";
    EXPECT_TRUE(players.classificaVista);
    EXPECT_TRUE(players.topTenVisto);
    EXPECT_TRUE(players.menuDiNuovo);

    const Cuore& gioco = *room.modulo.Gioco;
    ASSERT_TRUE(gioco.FinePartita);
    ASSERT_EQ(gioco.NumGiocatori, c.giocatori);
    for (std::int16_t i = 1; i <= gioco.NumGiocatori; ++i)
        EXPECT_EQ(gioco.giocatore(i)->Nome, ScriptedPlayer::Nomi.at(i - 1u));
    if (c.perBandiere) {
        // A match for flags has `rounds` set to 99, the same value the engine tests pass as flag
        // mode.
        EXPECT_EQ(gioco.rounds, 99);
        EXPECT_EQ(gioco.NumBandiere, c.numero);
        std::int16_t most = 0;
        for (std::int16_t i = 1; i <= gioco.NumGiocatori; ++i)
            most = std::max(most, gioco.giocatore(i)->nFlags);
        // The match ended because a player reached the target, not through a round limit.
        EXPECT_GE(most, c.numero) << "the match for flags ended before anyone reached them";
    } else {
        EXPECT_EQ(gioco.rounds, c.numero);
        EXPECT_EQ(gioco.Round, c.numero) << "rounds played";
    }
    EXPECT_EQ(gioco.TimeRisposta, c.tempo);

    CQuiz& quiz = *room.modulo.Quiz;
    EXPECT_EQ(Righe(quiz, c.perBandiere ? "flags" : "rounds"), Attese(gioco));
    // Only the list for the mode played may gain rows.
    EXPECT_TRUE(Righe(quiz, c.perBandiere ? "rounds" : "flags").empty());
    // Names read from the top ten screen are compared with the first `giocatori` names typed,
    // sorted so that the ranking order does not matter.
    if (!c.perBandiere) {
        auto visti = players.nomiInTopTen;
        std::vector<std::string> attesi(ScriptedPlayer::Nomi.begin(),
                                        ScriptedPlayer::Nomi.begin() + c.giocatori);
        std::sort(visti.begin(), visti.end());
        std::sort(attesi.begin(), attesi.end());
        EXPECT_EQ(visti, attesi) << "names shown by the top ten";
    }
}

// Test names come from `nome`, so each case reads as its own name in the output.
INSTANTIATE_TEST_SUITE_P(, WholeMatch,
                         ::testing::Values(Partita{"OnePlayerThreeRounds", 1, false, 3, 15},
                                           Partita{"TwoPlayersOneFlag", 2, true, 1, 30},
                                           Partita{"ThreePlayersFourRounds", 3, false, 4, 60},
                                           Partita{"FourPlayersTwoFlags", 4, true, 2, 30},
                                           Partita{"FivePlayersThreeRounds", 5, false, 3, 20},
                                           Partita{"SixPlayersNineRounds", 6, false, 9, 30},
                                           Partita{"ThreePlayersThreeFlags", 3, true, 3, 45}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct Abbandono {
    const char* nome;
    Uscita uscita;
    bool risultatiSalvati; ///< the match left had its results stored
};

void PrintTo(const Abbandono& c, std::ostream* os) {
    *os << c.nome;
}

class LeftMatch : public ::testing::TestWithParam<Abbandono> {};

TEST_P(LeftMatch, StoresResultsOnlyOnceTheMatchIsOverAndTheNextMatchStartsAfresh) {
    const Abbandono& c = GetParam();
    GameRoom room(7);
    // Three players, three rounds and 30 seconds in every case; only the exit changes, with seed
    // 11 for the players.
    ScriptedPlayer players(room.p.app, room.p.events, room.modulo, {3, false, 3, 30, c.uscita, 11});
    std::vector<Riga> lasciata; // the results of the match left, as they stood
    // The results are captured at the moment of leaving, before the key that leaves the match is
    // sent.
    players.allUscita = [&] { lasciata = Attese(*room.modulo.Gioco); };
    players.parti();

    ASSERT_TRUE(room.play());
    EXPECT_FALSE(room.modulo.TornaMenu);
    CQuiz& quiz = *room.modulo.Quiz;
    EXPECT_TRUE(Righe(quiz, "flags").empty());
    // Leaving the game in the draw of round 2 ends everything: the menu is not seen again and
    // nothing is stored.
    if (c.uscita == Uscita::EsciDalGioco) {
        EXPECT_TRUE(players.tabelloneVisto);
        EXPECT_FALSE(players.menuDiNuovo);
        EXPECT_FALSE(players.topTenVisto);
        EXPECT_TRUE(Righe(quiz, "rounds").empty());
        return;
    }

    // Back at the menu, the players start again and play to the top ten.
    ASSERT_TRUE(players.rigiocata);
    // Every exit except the one from the names screen happens after the board has been shown.
    EXPECT_EQ(players.tabelloneLasciato, c.uscita != Uscita::MenuAiNomi);
    EXPECT_TRUE(players.topTenVisto);
    const Cuore& gioco = *room.modulo.Gioco;
    ASSERT_TRUE(gioco.FinePartita);
    EXPECT_EQ(gioco.Round, 3);
    auto attese = Attese(gioco);
    // Only the exit from the final ranking left a finished match, so only then do the first
    // match's rows join the expected list.
    if (c.risultatiSalvati) attese.insert(attese.end(), lasciata.begin(), lasciata.end());
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(Righe(quiz, "rounds"), attese);
}

INSTANTIATE_TEST_SUITE_P(
    , LeftMatch,
    ::testing::Values(Abbandono{"MenuFromTheNames", Uscita::MenuAiNomi, false},
                      Abbandono{"MenuFromARoundSummary", Uscita::MenuAlRiepilogo, false},
                      Abbandono{"MenuDuringARopeDraw", Uscita::MenuAllEstrazione, false},
                      Abbandono{"MenuFromTheFinalRanking", Uscita::MenuAllaClassifica, true},
                      Abbandono{"ExitDuringARopeDraw", Uscita::EsciDalGioco, false}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace quirzo::testing
