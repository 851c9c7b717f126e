// The round summary and the final ranking: where the players stand, the status line and its
// blinking, the winner, and the records stored at the end of a match.
#include "ResultsFixture.h"

#include "results/DialogRiepilogo.h"

#include "platform/MissingFile.h"
#include "ui/TextLayout.h"

#include <algorithm>

namespace quirzo::testing {
namespace {

// Resting colour of the status line, and the colour of its blink phase below.
constexpr Colour Giallo = Rgb(255, 255, 0);
constexpr Colour Rosso = Rgb(255, 0, 0);

// Seating order, with fields name, score, a count and an avatar number. Scores 3, 10, -2, 7, 0, 5
// are out of order and all different, so any prefix has one clear ranking.
const std::vector<Giocatore> Sei = {{"Ada", 3, 0, "1"},    {"Bruno", 10, 1, "2"},
                                    {"Carla", -2, 0, "3"}, {"Dario", 7, 0, "4"},
                                    {"Elena", 0, 0, "5"},  {"Franco", 5, 2, "6"}};

// The first n players in seating order.
std::vector<Giocatore> primi(int n) {
    return {Sei.begin(), Sei.begin() + n};
}

using DialogRiepilogoTest = ResultsFixture;

/// The slots that show a player, from left to right.
std::vector<int> slotVisibili(DialogRiepilogo& d) {
    // Visible slots sorted by their left edge, so position 0 is the leftmost player on screen.
    std::vector<int> slots;
    for (int s = 0; s < SlotRiepilogo; ++s)
        if (d.Image2[s].Visible) slots.push_back(s);
    std::sort(slots.begin(), slots.end(),
              [&](int a, int b) { return d.Image2[a].Left < d.Image2[b].Left; });
    return slots;
}

class SlotPerGiocatori : public ResultsFixture, public ::testing::WithParamInterface<int> {};

// Example with n = 4: the ranking is Bruno 10, Dario 7, Ada 3, Carla -2. DisponiSlot(4).primo is
// 1, so they must stand in slots 1 to 4, each with name, score and avatar at the slot's left edge.
TEST_P(SlotPerGiocatori, PlayersStandCentredInRankingOrderFromTheLeft) {
    const int n = GetParam();
    partita(primi(n));
    DialogRiepilogo d(modulo);
    p.user.click("Image1");
    p.app.showModal(d);

    std::vector<Giocatore> attesi = primi(n);
    // std::sort is not stable, which is harmless here because the Sei scores never tie.
    std::sort(attesi.begin(), attesi.end(),
              [](const auto& a, const auto& b) { return a.score > b.score; });
    const DisposizioneSlot posti = DisponiSlot(n);
    const std::vector<int> slots = slotVisibili(d);
    ASSERT_EQ(slots.size(), static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const int s = slots[static_cast<std::size_t>(k)];
        SCOPED_TRACE("ranking place " + std::to_string(k + 1));
        EXPECT_EQ(s, posti.primo + k);
        EXPECT_EQ(d.Image2[s].Left, posti.left[s]);
        EXPECT_EQ(d.Label3[s].Left, posti.left[s]);
        EXPECT_EQ(d.Label2[s].Left, posti.left[s]);
        EXPECT_TRUE(d.Label3[s].Visible && d.Label2[s].Visible);
        EXPECT_EQ(d.Label3[s].Caption, attesi[k].nome);
        EXPECT_EQ(d.Label2[s].Caption, std::to_string(attesi[k].score));
        EXPECT_EQ(d.Image2[s].Picture.get()->name, "Immagini/Avatars/" + attesi[k].avatar + ".gif");
    }
    // Slots without a player hide their labels as well as the avatar.
    for (int s = 0; s < SlotRiepilogo; ++s) {
        if (std::find(slots.begin(), slots.end(), s) != slots.end()) continue;
        EXPECT_FALSE(d.Label3[s].Visible || d.Label2[s].Visible) << "slot " << s;
    }
    // The match has not ended yet (no finePartita), so there is no trophy and the heading is the
    // round summary.
    EXPECT_FALSE(d.ImgTrofeo.Visible);
    EXPECT_EQ(d.Label1.Caption, "Riepilogo");
    EXPECT_EQ(d.Label5.Caption, "Riepilogo");
}

INSTANTIATE_TEST_SUITE_P(DaUnoASei, SlotPerGiocatori, ::testing::Range(1, 7));

// P1 and P3 both have 2, but P3 stands first, so the order of equal scores comes from the engine
// and not from seating. In the second match B and C tie at 5: only B, first in the ranking, is
// named winner, and with three players slot 0 holds B.
TEST_F(DialogRiepilogoTest, EqualScoresFollowTheEnginesRankingAndOnlyTheFirstWins) {
    partita({{"P1", 2}, {"P2", 1}, {"P3", 2}, {"P4", 3}});
    finePartita();
    DialogRiepilogo d(modulo);
    p.user.click("Image1");
    p.app.showModal(d);
    std::vector<std::string> nomi;
    for (int s : slotVisibili(d))
        nomi.push_back(d.Label3[s].Caption);
    EXPECT_EQ(nomi, (std::vector<std::string>{"P4", "P3", "P1", "P2"}));

    partita({{"A", 0}, {"B", 5}, {"C", 5}});
    finePartita();
    DialogRiepilogo pari(modulo);
    p.user.click("Image1");
    p.app.showModal(pari);
    EXPECT_EQ(pari.Label4.Caption, "Vince B");
    EXPECT_EQ(pari.Label3[0].Caption, "B");
    EXPECT_EQ(pari.Label3[1].Caption, "C");
}

// Opened at any turn but the first, the summary shows no players while the status line still gives
// the round.
TEST_F(DialogRiepilogoTest, SlotsStayHiddenWhenNotOpenedAtTheFirstTurn) {
    partita(primi(3));
    modulo.Gioco->Turno = 2;
    DialogRiepilogo d(modulo);
    p.user.click("Image1");
    p.app.showModal(d);
    EXPECT_TRUE(slotVisibili(d).empty());
    EXPECT_EQ(d.Label4.Caption, "Round 1/6");
}

struct Stato {
    // bandiere is the flag goal and round the current round. riga and lampeggia are the expected
    // line and whether it blinks.
    int rounds, bandiere, round;
    const char* riga;
    bool lampeggia;
};

void PrintTo(const Stato& s, std::ostream* os) {
    *os << '"' << s.riga << '"' << (s.lampeggia ? " blinking" : "");
}

class StatoRound : public ResultsFixture, public ::testing::WithParamInterface<Stato> {};

// The timer ticks every 500 ms. At 700 ms one tick has passed (red if blinking), at 1200 ms two
// (yellow), at 1700 ms three (red). A non-blinking line keeps its timer off and stays yellow.
TEST_P(StatoRound, TheLineSaysTheRoundOrGoalAndBlinksOnlyAtTheLastRound) {
    const Stato s = GetParam();
    partita(primi(2), s.rounds, s.bandiere, s.round);
    DialogRiepilogo d(modulo);
    p.user.then([&] {
        EXPECT_EQ(d.Label4.Caption, s.riga);
        EXPECT_EQ(d.Label4.ForeColor, Giallo);
        EXPECT_EQ(d.Timer1.Enabled, s.lampeggia);
    });
    // Ticks every 500 ms: red after the first, yellow again after the second.
    p.user.after(700).then([&] { EXPECT_EQ(d.Label4.ForeColor, s.lampeggia ? Rosso : Giallo); });
    p.user.after(500).then([&] { EXPECT_EQ(d.Label4.ForeColor, Giallo); });
    p.user.after(500).then([&] { EXPECT_EQ(d.Label4.ForeColor, s.lampeggia ? Rosso : Giallo); });
    p.user.click("Image1");
    p.app.showModal(d);
    EXPECT_FALSE(d.Timer1.Enabled) << "the banner stops the blinking";
    // No finePartita was called, so the match is still going and storing must wait.
    EXPECT_TRUE(registrati().empty()) << "nothing is stored before the match ends";
}

// Blinking happens only when round equals rounds, as in 6/6 and 3/3. With 99 rounds the flags line
// shows instead and never blinks, even at round 40.
INSTANTIATE_TEST_SUITE_P(Righe, StatoRound,
                         ::testing::Values(Stato{6, 5, 1, "Round 1/6", false},
                                           Stato{6, 5, 5, "Round 5/6", false},
                                           Stato{6, 5, 6, "Round 6/6", true},
                                           Stato{3, 5, 3, "Round 3/3", true},
                                           Stato{99, 1, 1, "Conquista 1 Bandiere", false},
                                           Stato{99, 3, 40, "Conquista 3 Bandiere", false}));

// The summary starts its music looping; the banner click ends the loop and sends "stop" as the
// last sound request.
TEST_F(DialogRiepilogoTest, MusicLoopsWhileOpenAndTheBannerStopsIt) {
    partita(primi(2));
    DialogRiepilogo d(modulo);
    p.user.then([&] { EXPECT_EQ(p.sound.looping(), "riepilogo.wav"); }).click("Image1");
    p.app.showModal(d);
    EXPECT_EQ(p.sound.looping(), "");
    EXPECT_EQ(p.sound.requests().back(), "stop");
}

class Finale : public ResultsFixture, public ::testing::WithParamInterface<int> {};

// Once the match is over the headings read "Classifica", nothing blinks, and the trophy sits on
// the leftmost slot's avatar, at the same Left and 100 twips lower.
TEST_P(Finale, NamesTheWinnerUnderTheTrophyAndNeverBlinks) {
    const int n = GetParam();
    partita(primi(n));
    finePartita();
    DialogRiepilogo d(modulo);
    p.user.after(1200).then([&] {
        EXPECT_EQ(d.Label1.Caption, "Classifica");
        EXPECT_EQ(d.Label5.Caption, "Classifica");
        EXPECT_FALSE(d.Timer1.Enabled) << "the last round is over";
        EXPECT_EQ(d.Label4.ForeColor, Giallo);
    });
    p.user.click("Image1");
    p.app.showModal(d);

    // The highest score among the first n. The scores are distinct, so it is the winner the screen
    // must name.
    const auto migliore = std::max_element(Sei.begin(), Sei.begin() + n,
                                           [](auto& a, auto& b) { return a.score < b.score; });
    EXPECT_EQ(d.Label4.Caption, "Vince " + migliore->nome);
    const int primo = slotVisibili(d).front();
    EXPECT_EQ(d.Label3[primo].Caption, migliore->nome);
    EXPECT_TRUE(d.ImgTrofeo.Visible);
    EXPECT_EQ(d.ImgTrofeo.Left, d.Image2[primo].Left);
    EXPECT_EQ(d.ImgTrofeo.Top, d.Image2[primo].Top + 100);
    EXPECT_FALSE(d.LblSalvataggio.Visible);
}

// One, four and six players cover a lone player, an even count with an offset start and the full
// row.
INSTANTIATE_TEST_SUITE_P(Giocatori, Finale, ::testing::Values(1, 4, 6));

// DisponiSlot(1) puts the lone player in slot 0 at 6500, and the trophy follows it there.
TEST_F(DialogRiepilogoTest, OnePlayerStandsAt6500UnderTheTrophy) {
    partita({{"Sola", 4}});
    finePartita();
    DialogRiepilogo d(modulo);
    p.user.click("Image1");
    p.app.showModal(d);
    ASSERT_TRUE(d.Image2[0].Visible);
    EXPECT_EQ(d.Image2[0].Left, 6500);
    EXPECT_EQ(d.ImgTrofeo.Left, 6500);
    EXPECT_EQ(d.Label4.Caption, "Vince Sola");
}

struct Modo {
    int rounds, bandiere;
};

void PrintTo(const Modo& m, std::ostream* os) {
    *os << "rounds " << m.rounds << ", flags " << m.bandiere;
}

class Registrazione : public ResultsFixture, public ::testing::WithParamInterface<Modo> {};

// One record per player, in seating order rather than ranking order, holding name, score, count
// and rounds as text. The first step runs before any input, so storing happens when the screen
// opens. The check after closing proves the records were not stored again.
TEST_P(Registrazione, EveryPlayerIsStoredInSeatingOrderBeforeAnythingCanBePressed) {
    const Modo m = GetParam();
    partita(primi(4), m.rounds, m.bandiere);
    finePartita();
    std::vector<Record> attesi;
    for (const auto& g : primi(4))
        attesi.push_back(
            {g.nome, std::to_string(g.score), std::to_string(g.flags), std::to_string(m.rounds)});
    DialogRiepilogo d(modulo);
    p.user.then([&] { EXPECT_EQ(registrati(), attesi); });
    p.user.click("Image1");
    p.app.showModal(d);
    EXPECT_EQ(registrati(), attesi) << "stored once";
}

// 99 rounds is the flags mode, so that case is named "Bandiere"; the others are named "Round6" and
// "Round3".
INSTANTIATE_TEST_SUITE_P(Modi, Registrazione,
                         ::testing::Values(Modo{6, 5}, Modo{3, 5}, Modo{99, 2}),
                         [](const auto& info) {
                             return info.param.rounds == 99
                                        ? std::string("Bandiere")
                                        : "Round" + std::to_string(info.param.rounds);
                         });

// Escape then LabelRestart closes at once with TornaMenu set. The three records were already
// stored on opening, and the music is left running.
TEST_F(DialogRiepilogoTest, MenuPrincipaleClosesAtOnceWithTheRecordsAlreadyStored) {
    partita(primi(3));
    finePartita();
    DialogRiepilogo d(modulo);
    p.user.key(SDLK_ESCAPE).click("LabelRestart");
    p.app.showModal(d);
    EXPECT_TRUE(modulo.TornaMenu);
    EXPECT_EQ(registrati().size(), 3u);
    EXPECT_EQ(p.sound.looping(), "riepilogo.wav") << "left for the menu to stop";
}

// First case: the last round is not finished, so Escape followed by LabelAnnulla keeps the screen,
// leaves TornaMenu unset and keeps blinking, and Return or typing changes nothing. Second case:
// the match is over and is cancelled twice, yet two players still give only two records.
TEST_F(DialogRiepilogoTest, AnnullaKeepsTheScreenAndStoresNothingTwice) {
    partita(primi(2), 6, 5, 6);
    DialogRiepilogo d(modulo);
    p.user.key(SDLK_ESCAPE).click("LabelAnnulla").then([&] {
        EXPECT_EQ(p.app.topScreen(), &d);
        EXPECT_FALSE(modulo.TornaMenu);
        EXPECT_TRUE(d.Timer1.Enabled);
    });
    p.user.key(SDLK_RETURN).type("a").then([&] { EXPECT_EQ(p.app.topScreen(), &d); });
    p.user.click("Image1");
    p.app.showModal(d);

    partita(primi(2));
    finePartita();
    DialogRiepilogo finale(modulo);
    p.user.key(SDLK_ESCAPE).click("LabelAnnulla").key(SDLK_ESCAPE).click("LabelAnnulla");
    p.user.click("Image1");
    p.app.showModal(finale);
    EXPECT_EQ(registrati().size(), 2u);
}

// Ranking by score gives 12, 0, -1, -3. The stored rows keep seating order and the exact bytes of
// each name, and negative scores keep their minus sign.
TEST_F(DialogRiepilogoTest, NamesAndNegativeScoresShowAndStoreExactly) {
    const std::vector<Giocatore> strani = {{"D'Artagnan", -3, 0, "7"},
                                           {"Niccolò", 0, 0, "8"},
                                           {"Zoë 🎲", 12, 3, "9"},
                                           {"\"Bibi\"", -1, 0, "10"}};
    partita(strani);
    finePartita();
    DialogRiepilogo d(modulo);
    p.user.click("Image1");
    p.app.showModal(d);
    const std::vector<std::pair<std::string, std::string>> attesi = {
        {"Zoë 🎲", "12"}, {"Niccolò", "0"}, {"\"Bibi\"", "-1"}, {"D'Artagnan", "-3"}};
    const auto slots = slotVisibili(d);
    ASSERT_EQ(slots.size(), attesi.size());
    for (std::size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(d.Label3[slots[k]].Caption, attesi[k].first);
        EXPECT_EQ(d.Label2[slots[k]].Caption, attesi[k].second);
    }
    EXPECT_EQ(d.Label4.Caption, "Vince Zoë 🎲");
    const auto righe = registrati();
    ASSERT_EQ(righe.size(), 4u);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i][0], strani[i].nome);
        EXPECT_EQ(righe[i][1], std::to_string(strani[i].score));
    }
}

// The long name's font drops below the designed 14.25 until its pixel width fits the label width
// converted from twips. "Vince WWWWWWWWWWW" in the status line must fit as well, while the short
// name "Ugo" keeps 14.25.
TEST_F(DialogRiepilogoTest, ALongNameShrinksToStayInsideItsSlot) {
    partita({{"WWWWWWWWWWW", 9}, {"Ugo", 1}});
    finePartita();
    DialogRiepilogo d(modulo);
    p.user.click("Image1");
    p.app.showModal(d);
    const int s = slotVisibili(d).front();
    ASSERT_EQ(d.Label3[s].Caption, "WWWWWWWWWWW");
    for (Label* l : {&d.Label3[s], &d.Label4}) {
        const int larghezza = TextWidth(p.fonts.get(l->Font), l->Caption.get());
        EXPECT_LE(larghezza, TwipsToPixels(l->Width)) << l->fullName();
    }
    EXPECT_LT(d.Label3[s].Font->size, 14.25);
    EXPECT_EQ(d.Label3[slotVisibili(d).back()].Font->size, 14.25) << "a short name as designed";
}

// The store is set to refuse Bruno's record, so Ada and Carla are still stored in seating order.
// The notice must start with the given text, which is what rfind at position 0 tests.
TEST_F(DialogRiepilogoTest, ARecordThatCannotBeStoredIsToldAndTheOthersAreKept) {
    partita(primi(3));
    finePartita();
    rifiutaNome("Bruno");
    DialogRiepilogo d(modulo);
    p.user.then([&] {
        EXPECT_TRUE(d.LblSalvataggio.Visible);
        EXPECT_EQ(d.LblSalvataggio.Caption->rfind("I risultati non sono stati salvati", 0), 0u)
            << d.LblSalvataggio.Caption.get();
        EXPECT_EQ(d.Label4.Caption, "Vince Bruno") << "the ranking still shows";
    });
    p.user.click("Image1");
    p.app.showModal(d);
    const auto righe = registrati();
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0][0], "Ada");
    EXPECT_EQ(righe[1][0], "Carla");
}

// Avatar 3 belongs to Carla. Its absence makes opening throw MissingFile, yet all three records
// are already stored, so storing comes before the avatars load.
TEST_F(DialogRiepilogoTest, AMissingAvatarStopsTheOpeningAfterTheRecordsAreStored) {
    partita(primi(3));
    finePartita();
    std::filesystem::remove(p.folder / "Immagini/Avatars/3.gif");
    DialogRiepilogo d(modulo);
    EXPECT_THROW(p.app.showModal(d), MissingFile);
    EXPECT_EQ(registrati().size(), 3u);
}

} // namespace
} // namespace quirzo::testing
