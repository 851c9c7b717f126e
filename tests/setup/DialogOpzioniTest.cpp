// The options screen: the time and match-length limits, the beeps, the mode switch with the
// number carried over, and what OK leaves in the module.
#include "GameFixture.h"

#include "setup/DialogOpzioni.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quirzo::testing {
namespace {

class DialogOpzioniTest : public GameFixture {
protected:
    /// Clicks the arrows as @p clicks says: '<' '>' time, '-' '+' rounds or flags, 'M' mode.
    void clicks(const std::string& clicks) {
        for (char c : clicks) {
            const char* control = c == '<'   ? "Image1"
                                  : c == '>' ? "Image2"
                                  : c == '-' ? "Image3"
                                  : c == '+' ? "Image4"
                                             : "Image6";
            p.user.click(control);
        }
    }
};

struct Choice {
    const char* what;
    const char* clicks;
    const char* mode;   ///< caption of the mode before OK
    const char* number; ///< number shown before OK
    std::int16_t tempo, rounds, bandiere;
    long beeps;
};

void PrintTo(const Choice& c, std::ostream* os) {
    *os << c.what;
}

class DialogOpzioniChoice : public DialogOpzioniTest,
                            public ::testing::WithParamInterface<Choice> {};

TEST_P(DialogOpzioniChoice, ArrowsStayInRangeAndOKStoresTheMatchLength) {
    const Choice& c = GetParam();
    DialogOpzioni opzioni(modulo);
    clicks(c.clicks);
    p.user.then([&] {
        EXPECT_EQ(opzioni.Label4.Caption.get(), c.mode);
        EXPECT_EQ(opzioni.Label6.Caption.get(), c.number);
        EXPECT_EQ(opzioni.Label5.Caption.get(), std::to_string(c.tempo));
    });
    p.user.click("Image5");
    p.app.showModal(opzioni);
    EXPECT_EQ(modulo.OpzTempo, c.tempo);
    EXPECT_EQ(modulo.OpzRounds, c.rounds);
    EXPECT_EQ(modulo.OpzBandiere, c.bandiere);
    EXPECT_EQ(beeps(), c.beeps);
}

constexpr const char* R = "Rounds Totali";
constexpr const char* B = "BANDiERE";

INSTANTIATE_TEST_SUITE_P(
    Options, DialogOpzioniChoice,
    ::testing::Values(Choice{"FirstOpening", "", R, "6", 30, 6, 5, 0},
                      Choice{"TimeStopsAt15", "<<<<", R, "6", 15, 6, 5, 3},
                      Choice{"TimeStopsAt60", ">>>>>>>", R, "6", 60, 6, 5, 6},
                      Choice{"TimeBackAndForth", "<>>", R, "6", 35, 6, 5, 3},
                      Choice{"RoundsStopAt3", "----", R, "3", 30, 3, 5, 3},
                      Choice{"RoundsStopAt9", "++++", R, "9", 30, 9, 5, 3},
                      Choice{"SevenRounds", "+", R, "7", 30, 7, 5, 1},
                      Choice{"NineRoundsBecomeThreeFlags", "+++M", B, "3", 30, 99, 3, 4},
                      Choice{"AndThenThreeRounds", "+++MM", R, "3", 30, 3, 5, 5},
                      Choice{"ThreeRoundsStayThreeFlags", "---M", B, "3", 30, 99, 3, 4},
                      Choice{"TwoFlags", "M-", B, "2", 30, 99, 2, 2},
                      Choice{"FlagsStopAt1", "M---", B, "1", 30, 99, 1, 3},
                      Choice{"FlagsStopAt3", "M+", B, "3", 30, 99, 3, 1},
                      Choice{"OneFlagBecomesThreeRounds", "M--M", R, "3", 30, 3, 5, 4},
                      Choice{"ThreeFlagsStayThreeRounds", "M+M", R, "3", 30, 3, 5, 2},
                      Choice{"TimeInFlagMode", "M>>", B, "3", 40, 99, 3, 3}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DialogOpzioniTest, TheTimeChangesAtOnceAndIsShownOnTheNextVisit) {
    DialogOpzioni prima(modulo);
    p.user.click("Image2").then([&] { EXPECT_EQ(modulo.OpzTempo, 35); });
    p.user.click("Image2").click("Image5");
    p.app.showModal(prima);

    DialogOpzioni dopo(modulo);
    p.user.then([&] { EXPECT_EQ(dopo.Label5.Caption.get(), "40"); }).click("Image5");
    p.app.showModal(dopo);
    EXPECT_EQ(modulo.OpzTempo, 40);
}

TEST_F(DialogOpzioniTest, AFlagChoiceReopensAsSixRounds) {
    DialogOpzioni prima(modulo);
    clicks("M-");
    p.user.click("Image5");
    p.app.showModal(prima);
    ASSERT_EQ(modulo.OpzRounds, 99);
    ASSERT_EQ(modulo.OpzBandiere, 2);

    DialogOpzioni dopo(modulo);
    p.user.then([&] {
        EXPECT_EQ(dopo.Label4.Caption.get(), "Rounds Totali");
        EXPECT_EQ(dopo.Label6.Caption.get(), "6");
        EXPECT_EQ(modulo.OpzRounds, 6) << "set as the screen opens";
    });
    p.user.click("Image5");
    p.app.showModal(dopo);
    EXPECT_EQ(modulo.OpzRounds, 6);
    EXPECT_EQ(modulo.OpzBandiere, 5);
}

TEST_F(DialogOpzioniTest, ARoundsChoiceReopensAsItWas) {
    modulo.OpzRounds = 8;
    modulo.OpzBandiere = 5;
    DialogOpzioni opzioni(modulo);
    p.user.then([&] { EXPECT_EQ(opzioni.Label6.Caption.get(), "8"); }).click("Image5");
    p.app.showModal(opzioni);
    EXPECT_EQ(modulo.OpzRounds, 8);
}

TEST_F(DialogOpzioniTest, ShowsTheFlagMode) {
    // Drawn for the people who look at it: build/screenshots/DialogOpzioni.png.
    DialogOpzioni opzioni(modulo);
    clicks(">>M-");
    p.user.then([&] { screenshot("DialogOpzioni.png"); }).click("Image5");
    p.app.showModal(opzioni);
    EXPECT_EQ(modulo.OpzBandiere, 2);
}

} // namespace
} // namespace quirzo::testing
