#include "board/geometry/GfxFaccine.h"
#include "board/geometry/GfxNodi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Caso {
    std::int16_t argomento;
    std::int16_t nodi;
    std::int16_t faccine;
};

TEST(GeometryTest, RopeLefts) {
    const quirzo::GfxNodi nodi;
    const quirzo::GfxFaccine faccine;
    const std::vector<Caso> casi{{1, 1480, 1930},   {2, 4450, 4900},   {3, 7440, 7890},
                                 {4, 10500, 10950}, {5, 13430, 13880}, {0, -1, -1},
                                 {6, -1, -1},       {-1, -1, -1},      {32767, -1, -1}};
    for (const Caso& c : casi) {
        EXPECT_EQ(nodi.Left(c.argomento), c.nodi) << c.argomento;
        EXPECT_EQ(faccine.Left(c.argomento), c.faccine) << c.argomento;
    }
}

TEST(GeometryTest, PositionTops) {
    const quirzo::GfxNodi nodi;
    const quirzo::GfxFaccine faccine;
    const std::vector<Caso> casi{{1, 9615, 9000}, {2, 8715, 8100}, {5, 6015, 5400},
                                 {8, 3315, 2700}, {10, 1515, 900}, {0, -1, -1},
                                 {11, -1, -1},    {-1, -1, -1},    {-32768, -1, -1}};
    for (const Caso& c : casi) {
        EXPECT_EQ(nodi.Top(c.argomento), c.nodi) << c.argomento;
        EXPECT_EQ(faccine.Top(c.argomento), c.faccine) << c.argomento;
    }
}

TEST(GeometryTest, FaceSitsRightOfAndAboveItsKnot) {
    const quirzo::GfxNodi nodi;
    const quirzo::GfxFaccine faccine;
    for (std::int16_t c = 1; c <= 5; ++c)
        EXPECT_EQ(faccine.Left(c) - nodi.Left(c), 450) << c;
    for (std::int16_t n = 1; n <= 10; ++n)
        EXPECT_EQ(nodi.Top(n) - faccine.Top(n), 615) << n;
}

} // namespace
