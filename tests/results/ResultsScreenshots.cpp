// The results screens drawn with the game's own pictures and fonts, for people to look at
// (build/screenshots/*.png), with every caption checked to stand inside its box.
#include "ResultsFixture.h"

#include "results/DialogRiepilogo.h"
#include "results/DialogTopTen.h"

#include "ui/TextLayout.h"

namespace quirzo::testing {
namespace {

// Six players with long names, accents, an emoji and a negative score. Luca and Papà tie at 44.
// Tests take a prefix of this list.
const std::vector<Giocatore> Famiglia = {{"Nonna Pina", 31, 1, "4"}, {"Luca", 44, 2, "1"},
                                         {"Zoë 🎲", -2, 0, "9"},      {"Martina", 18, 0, "6"},
                                         {"Papà", 44, 1, "11"},      {"Gianfranco", 7, 0, "2"}};

/// Every visible one-line caption of @p screen fits its box, so none is cut off.
void ogniScrittaEntra(Screen& screen, Fonts& fonts) {
    // Checks labels only. It skips hidden ones, empty captions and word-wrapped ones, since those
    // may span several lines. Each width is measured in pixels with the label's own font and
    // compared with the box width converted from twips.
    for (Control* c : screen.controls()) {
        auto* label = dynamic_cast<Label*>(c);
        if (!label || !label->Visible || label->Caption->empty() || label->WordWrap) continue;
        const int larghezza = TextWidth(fonts.get(label->Font), label->Caption.get());
        EXPECT_LE(larghezza, TwipsToPixels(label->Width))
            << screen.name() << " " << label->fullName() << " \"" << label->Caption.get() << "\"";
    }
}

// One screenshot case: how many of `Famiglia` play, and whether the match has ended so the final
// ranking shows.
struct Scatto {
    int giocatori;
    bool finale;
};

// Lets gtest print a case readably in failure output, for example "4 players, final ranking".
void PrintTo(const Scatto& s, std::ostream* os) {
    *os << s.giocatori << " players" << (s.finale ? ", final ranking" : "");
}

class RiepilogoScatti : public ResultsFixture, public ::testing::WithParamInterface<Scatto> {};

TEST_P(RiepilogoScatti, DrawsEveryPlayerInsideTheScreen) {
    const Scatto s = GetParam();
    // Seats the first `s.giocatori` players in a match of 6 rounds and 5 flags, standing at round
    // 3.
    partita({Famiglia.begin(), Famiglia.begin() + s.giocatori}, 6, 5, 3);
    // Ending the match makes the dialog show the final ranking instead of the round summary.
    if (s.finale) finePartita();
    const std::string file = "DialogRiepilogo-" + std::to_string(s.giocatori) +
                             (s.finale ? "-classifica.png" : "-round.png");
    DialogRiepilogo d(modulo);
    // Queued before the click on `Image1`, so the caption check and the shot happen while the
    // dialog is still up. `showModal` returns only after that click.
    p.user.then([&] {
        ogniScrittaEntra(d, p.fonts);
        p.app.screenshot(cartellaScatti() / file);
    });
    p.user.click("Image1");
    p.app.showModal(d);
    // Passes only if the queued step ran and wrote a non-empty file.
    EXPECT_GT(std::filesystem::file_size(cartellaScatti() / file), 0u);
}

INSTANTIATE_TEST_SUITE_P(Giocatori, RiepilogoScatti,
                         ::testing::Values(Scatto{1, false}, Scatto{1, true}, Scatto{4, false},
                                           Scatto{4, true}, Scatto{6, false}, Scatto{6, true}),
                         [](const auto& info) {
                             // Gives case names such as `4Classifica` or `6Round`.
                             return std::to_string(info.param.giocatori) +
                                    (info.param.finale ? "Classifica" : "Round");
                         });

TEST_F(ResultsFixture, ALongWinnerAndAFailedRecordStayReadable) {
    // Uses the default 6 rounds and 5 flags, at round 1, with a twelve-letter winner.
    partita({{"Mariangelina", 25, 1, "12"}, {"Ugo", 3, 0, "5"}, {"Bea", 9, 0, "7"}});
    finePartita();
    // Makes saving Ugo's record fail, so the dialog shows its saving warning in `LblSalvataggio`.
    rifiutaNome("Ugo");
    DialogRiepilogo d(modulo);
    p.user.then([&] {
        ogniScrittaEntra(d, p.fonts);
        Label& avviso = d.LblSalvataggio;
        ASSERT_TRUE(avviso.Visible);
        TTF_Font* font = p.fonts.get(avviso.Font);
        // The warning wraps, so it is checked by lines. The number of wrapped lines times the
        // font's line skip must fit within the label's height.
        const auto righe = WrapLines(font, avviso.Caption.get(), TwipsToPixels(avviso.Width), true);
        EXPECT_LE(static_cast<int>(righe.size()) * TTF_FontLineSkip(font),
                  TwipsToPixels(avviso.Height))
            << avviso.Caption.get();
        p.app.screenshot(cartellaScatti() / "DialogRiepilogo-record-non-salvati.png");
    });
    p.user.click("Image1");
    p.app.showModal(d);
}

TEST_F(ResultsFixture, TopTenDrawsBothListsInsideTheScreen) {
    // Fifteen records: twelve with ordinary round counts and three with 99, the flags game. Both
    // lists therefore have entries, and the first holds more than ten.
    const std::vector<std::tuple<std::string, int, int, int>> storico = {
        {"Luca", 44, 2, 6},         {"Papà", 44, 1, 6},      {"Nonna Pina", 31, 1, 6},
        {"Martina", 18, 0, 3},      {"Gianfranco", 7, 0, 9}, {"Zoë 🎲", -2, 0, 6},
        {"Sofia", 27, 1, 5},        {"Tommaso", 52, 3, 9},   {"D'Artagnan", 12, 0, 4},
        {"Alessandrina", 39, 2, 7}, {"Ugo", 3, 0, 3},        {"Bea", 1, 0, 3},
        {"Luca", 35, 2, 99},        {"Martina", 28, 1, 99},  {"Papà", 60, 3, 99}};
    for (const auto& [nome, score, flags, rounds] : storico)
        registra(nome, score, flags, rounds);
    DialogTopTen d(modulo);
    p.user.then([&] {
        ogniScrittaEntra(d, p.fonts);
        p.app.screenshot(cartellaScatti() / "DialogTopTen-rounds.png");
    });
    // After 6100 ms the dialog is expected to be showing its second list, the flags ranking, and
    // this shot captures it.
    p.user.after(6100).then([&] {
        ogniScrittaEntra(d, p.fonts);
        p.app.screenshot(cartellaScatti() / "DialogTopTen-bandiere.png");
    });
    p.user.click("Image1");
    p.app.showModal(d);
    // The flags shot exists only if the dialog stayed open past the switch to the second list.
    EXPECT_GT(std::filesystem::file_size(cartellaScatti() / "DialogTopTen-bandiere.png"), 0u);
}

} // namespace
} // namespace quirzo::testing
