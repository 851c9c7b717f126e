// Shrinking a text's font so it stays on one line inside its box.
#include "TestPlatform.h"

#include "results/TestoCheEntra.h"

#include "ui/TextLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quirzo {
namespace {

struct Caso {
    double design;
    int larghezza;
    double attesi;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.design << " pt in " << c.larghezza << " px";
}

class PuntiCheEntranoTest : public ::testing::TestWithParam<Caso> {};

TEST_P(PuntiCheEntranoTest, TakesTheLargestSizeThatFitsInOnePixelSteps) {
    const Caso c = GetParam();
    // A text 10 pixels wide per point.
    const auto misura = [](double punti) { return static_cast<int>(punti * 10); };
    EXPECT_DOUBLE_EQ(PuntiCheEntrano(c.design, c.larghezza, misura), c.attesi);
}

INSTANTIATE_TEST_SUITE_P(Casi, PuntiCheEntranoTest,
                         ::testing::Values(Caso{18, 500, 18}, // fits as designed
                                           Caso{18, 180, 18}, // exactly
                                           Caso{18, 179, 17.25}, Caso{18, 170, 16.5},
                                           Caso{18, 95, 9},   // down to half
                                           Caso{18, 10, 9})); // never below half

TEST(FontCheEntra, ALongNameShrinksToItsBoxAndAShortOneKeepsItsSize) {
    testing::TestPlatform p; // the fonts need the text renderer started
    Fonts& fonts = p.fonts;
    const TextFont design{"Arial Black", 18};
    const int box = 3015; // twips: 201 pixels
    const TextFont corto = FontCheEntra(fonts, design, "Anna", box);
    EXPECT_EQ(corto, design);

    const std::string lungo = "WWWWWWWWWWW";
    ASSERT_GT(TextWidth(fonts.get(design), lungo), 201) << "the case needs a name too wide";
    const TextFont stretto = FontCheEntra(fonts, design, lungo, box);
    EXPECT_LT(stretto.size, design.size);
    EXPECT_LE(TextWidth(fonts.get(stretto), lungo), 201);
    EXPECT_EQ(stretto.face, design.face);
}

} // namespace
} // namespace quirzo
