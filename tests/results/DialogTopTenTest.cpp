// The top-ten screen: the two lists in turn, read afresh at each switch, and its ways out.
#include "ResultsFixture.h"

#include "results/DialogTopTen.h"

#include "ui/TextLayout.h"

namespace quirzo::testing {
namespace {

using DialogTopTenTest = ResultsFixture;

/// The ten rows as shown: name, score, third column.
std::vector<std::array<std::string, 3>> righe(DialogTopTen& d) {
    // One entry per row: the name, score and third-column captions.
    std::vector<std::array<std::string, 3>> r;
    for (int i = 0; i < DialogTopTen::Righe; ++i)
        r.push_back({d.LblNome[i].Caption, d.LblScore[i].Caption, d.LblRounds[i].Caption});
    return r;
}

/// Rows @p filled followed by empty ones, ten in all.
std::vector<std::array<std::string, 3>> dieci(std::vector<std::array<std::string, 3>> filled) {
    // Padding with default arrays adds rows of three empty strings.
    filled.resize(DialogTopTen::Righe);
    return filled;
}

// Fixed spacing: 18 spaces before "Rounds" but 17 before "Bandiere".
TEST(IntestazioniTopTen, HeadersAreExactlyAsDesigned) {
    EXPECT_EQ(DialogTopTen::IntestazioneRounds,
              "Nome" + std::string(24, ' ') + "Punteggio" + std::string(18, ' ') + "Rounds");
    EXPECT_EQ(DialogTopTen::IntestazioneBandiere,
              "Nome" + std::string(24, ' ') + "Punteggio" + std::string(17, ' ') + "Bandiere");
}

// Records with 99 rounds belong to the flags list. The rounds list starts with Ada and Carla by
// score. Elena, stored during the first phase, is missing at 5900 ms and appears after the switch
// at 6000 ms, in flags order 55, 20, 12. Franco, stored at 6100 ms, leads the rounds list at 12100
// ms, and the flags list returns at 18100 ms.
TEST_F(DialogTopTenTest, OpensOnTheRoundsListAndSwitchesEverySixSecondsReadingAfresh) {
    registra("Ada", 40, 2, 6);
    registra("Bruno", 55, 0, 99);
    registra("Carla", -4, 0, 3);
    registra("Dario", 12, 1, 99);
    DialogTopTen d(modulo);
    p.user.then([&] {
        EXPECT_EQ(d.Label3.Caption, DialogTopTen::IntestazioneRounds);
        EXPECT_EQ(righe(d), dieci({{"Ada", "40", "6"}, {"Carla", "-4", "3"}}));
        EXPECT_EQ(p.sound.looping(), "riepilogo.wav");
        registra("Elena", 20, 3, 99); // a record stored meanwhile shows at the next read
    });
    p.user.after(5900).then([&] { EXPECT_EQ(d.Label3.Caption, DialogTopTen::IntestazioneRounds); });
    p.user.after(200).then([&] {
        EXPECT_EQ(d.Label3.Caption, DialogTopTen::IntestazioneBandiere);
        // The third column now holds the flags conquered.
        EXPECT_EQ(righe(d),
                  dieci({{"Bruno", "55", "0"}, {"Elena", "20", "3"}, {"Dario", "12", "1"}}));
        registra("Franco", 41, 0, 9);
    });
    p.user.after(6000).then([&] {
        EXPECT_EQ(d.Label3.Caption, DialogTopTen::IntestazioneRounds);
        EXPECT_EQ(righe(d),
                  dieci({{"Franco", "41", "9"}, {"Ada", "40", "6"}, {"Carla", "-4", "3"}}));
    });
    p.user.after(6000).then(
        [&] { EXPECT_EQ(d.Label3.Caption, DialogTopTen::IntestazioneBandiere); });
    p.user.click("Image1");
    p.app.showModal(d);
    EXPECT_EQ(p.sound.looping(), "");
    EXPECT_EQ(p.sound.requests().back(), "stop");
}

// 7 and 12 share no factor, so i*7 % 12 visits 0 to 11 once each and the scores are -3 to 8. For
// example, i = 5 gives 35 % 12 - 3 = 8. Rounds 3 + i % 7 never reach 99, so all twelve are rounds
// records. The "Bandiere" record with score 99 must stay out of this list.
TEST_F(DialogTopTenTest, ShowsTheTenBestOfMoreInDescendingOrder) {
    for (int i = 0; i < 12; ++i)
        // Appended rather than "R" + ...: GCC 12 at -O3 warns falsely (-Wrestrict) about that.
        registra(std::string("R").append(std::to_string(i)), i * 7 % 12 - 3, 0, 3 + i % 7);
    registra("Bandiere", 99, 3, 99);
    DialogTopTen d(modulo);
    p.user.click("Image1");
    p.app.showModal(d);
    std::vector<int> punti;
    for (int i = 0; i < DialogTopTen::Righe; ++i) {
        ASSERT_FALSE(d.LblNome[i].Caption->empty()) << "row " << i;
        EXPECT_NE(d.LblNome[i].Caption, "Bandiere") << "a flags record in the rounds list";
        punti.push_back(std::stoi(d.LblScore[i].Caption));
    }
    // Scores -3 .. 8 were stored; the two lowest are left out.
    EXPECT_EQ(punti, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0, -1}));
}

// With no records, both lists show ten empty rows, and the switch still happens at 6000 ms.
TEST_F(DialogTopTenTest, AnEmptyTableShowsTenEmptyRowsUnderBothHeaders) {
    DialogTopTen d(modulo);
    p.user.then([&] { EXPECT_EQ(righe(d), dieci({})); });
    p.user.after(6100).then([&] {
        EXPECT_EQ(d.Label3.Caption, DialogTopTen::IntestazioneBandiere);
        EXPECT_EQ(righe(d), dieci({}));
    });
    p.user.click("Image1");
    p.app.showModal(d);
}

// The header gets a trailing space. The switch treats only the exact rounds header as "showing
// rounds", so it goes back to the rounds list, where Tondo is first.
TEST_F(DialogTopTenTest, OnlyTheExactRoundsHeaderLeadsToTheFlagsList) {
    registra("Tondo", 10, 0, 6);
    registra("Bandiera", 20, 1, 99);
    DialogTopTen d(modulo);
    p.user.then([&] { d.Label3.Caption = std::string(DialogTopTen::IntestazioneRounds) + " "; });
    p.user.after(6100).then([&] {
        EXPECT_EQ(d.Label3.Caption, DialogTopTen::IntestazioneRounds);
        EXPECT_EQ(d.LblNome[0].Caption, "Tondo");
    });
    p.user.click("Image1");
    p.app.showModal(d);
}

// Escape, Return, typing and a click on the header leave the screen open with nothing pushed over
// it (depth 1) and the music playing. Only Image1 closes it.
TEST_F(DialogTopTenTest, KeysDoNothingAndOnlyTheBannerCloses) {
    DialogTopTen d(modulo);
    p.user.key(SDLK_ESCAPE).key(SDLK_RETURN).type("x").click("Label3").then([&] {
        EXPECT_EQ(p.app.topScreen(), &d);
        EXPECT_EQ(p.app.depth(), 1u) << "no quit dialog";
        EXPECT_EQ(p.sound.looping(), "riepilogo.wav");
    });
    p.user.click("Image1");
    p.app.showModal(d);
    EXPECT_TRUE(d.closed());
}

// Scores 50 down to 10 keep the names in the order given, so row 4 shows "10". Only the row of Ws
// drops below the designed 18 to fit its column.
TEST_F(DialogTopTenTest, NamesShowExactlyAndALongOneShrinksIntoItsColumn) {
    const std::vector<std::string> nomi = {"WWWWWWWWWWW", "D'Artagnan", "Niccolò", "Zoë 🎲",
                                           "\"Bibi\""};
    for (std::size_t i = 0; i < nomi.size(); ++i)
        registra(nomi[i], 50 - static_cast<int>(i) * 10, 0, 6);
    DialogTopTen d(modulo);
    p.user.click("Image1");
    p.app.showModal(d);
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        Label& nome = d.LblNome[static_cast<int>(i)];
        EXPECT_EQ(nome.Caption, nomi[i]);
        EXPECT_LE(TextWidth(p.fonts.get(nome.Font), nome.Caption.get()), TwipsToPixels(nome.Width))
            << nomi[i];
    }
    EXPECT_EQ(d.LblScore[4].Caption, "10");
    EXPECT_LT(d.LblNome[0].Font->size, 18);
    EXPECT_EQ(d.LblNome[1].Font->size, 18);
}

} // namespace
} // namespace quirzo::testing
