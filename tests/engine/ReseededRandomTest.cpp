#include "support/ReseededRandom.h"

#include <gtest/gtest.h>

namespace {

TEST(ReseededRandomTest, ReseedsFromTheTimeOfDayBeforeEveryNumber) {
    double tempo = 1000.25;
    quirzo::ReseededRandom random([&tempo] { return tempo; });
    const double primo = random();
    EXPECT_EQ(random(), primo) << "same instant, same seed, same number";
    tempo += 0.001;
    EXPECT_NE(random(), primo);
    tempo = 1000.25;
    EXPECT_EQ(random(), primo);
}

TEST(ReseededRandomTest, StaysInsideTheUnitInterval) {
    double tempo = 0;
    quirzo::ReseededRandom random([&tempo] { return tempo += 0.37; });
    for (int i = 0; i < 10000; ++i) {
        const double r = random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(ReseededRandomTest, SystemTimeOfDayIsWithinOneDay) {
    const double s = quirzo::ReseededRandom::systemTimeOfDay();
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 86401.0);
}

} // namespace
