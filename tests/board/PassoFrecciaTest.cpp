// The arrow of the rope draw, tick by tick: the places it shows and the pace it keeps.
#include "board/PassoFreccia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quirzo::AvanzaFreccia;
using quirzo::Freccia;
using quirzo::TickFreccia;

struct Animazione {
    std::string posti;       ///< places shown, "J" for the Jolly picture
    std::vector<int> attese; ///< ms waited before each tick that showed a place
    int ticks = 0;
};

/// Runs the draw timer from a fresh draw until the tick that ends it.
Animazione Anima(std::int16_t estratto) {
    Animazione a;
    Freccia f;
    for (bool fine = false; !fine;) {
        const int attesa = f.Interval;
        const TickFreccia t = AvanzaFreccia(f, estratto, 5);
        ++a.ticks;
        if (t.posto != 0) {
            if (!a.posti.empty()) a.posti += ' ';
            a.posti += t.posto == quirzo::PostoJolly ? "J" : std::to_string(t.posto);
            a.attese.push_back(attesa);
        }
        fine = t.fine;
        if (a.ticks > 100) {
            ADD_FAILURE() << "the draw of " << estratto << " never ends";
            break;
        }
    }
    EXPECT_EQ(f.PassiFreccia, 0) << "each draw leaves the slow phase at 0";
    return a;
}

const std::string Veloce = "1 2 3 4 5 J 1 2 3 ";

TEST(PassoFrecciaTest, EveryOutcomeEndsOnItsPlaceAfterTwelvePlusOutcomeFrames) {
    struct Caso {
        std::int16_t estratto;
        std::string lenta;
    };
    const std::vector<Caso> casi{
        {1, "4 5 J 1"},       {2, "4 5 J 1 2"},       {3, "4 5 J 1 2 3"},
        {4, "4 5 J 1 2 3 4"}, {5, "4 5 J 1 2 3 4 5"}, {6, "4 5 J 1 2 3 4 5 J"},
    };
    for (const Caso& c : casi) {
        const Animazione a = Anima(c.estratto);
        EXPECT_EQ(a.posti, Veloce + c.lenta) << "outcome " << c.estratto;
        EXPECT_EQ(a.attese.size(), 12u + static_cast<unsigned>(c.estratto));
        EXPECT_EQ(a.ticks, static_cast<int>(a.attese.size())) << "every tick shows a frame";
    }
}

TEST(PassoFrecciaTest, FastStepsGrowBy25AndSlowStepsBy120) {
    const Animazione a = Anima(3);
    const std::vector<int> attese{25,  50,  75,  100, 125, 150, 175, 200,
                                  225, 250, 370, 490, 610, 730, 850};
    EXPECT_EQ(a.attese, attese);
}

TEST(PassoFrecciaTest, TheLastTickAloneEndsTheDraw) {
    Freccia f;
    std::vector<bool> fini;
    for (int i = 0; i < 14; ++i)
        fini.push_back(AvanzaFreccia(f, 2, 5).fine);
    EXPECT_EQ(std::count(fini.begin(), fini.end(), true), 1);
    EXPECT_TRUE(fini[13]);
}

} // namespace
