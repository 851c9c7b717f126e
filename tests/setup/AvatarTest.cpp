// Browsing the avatars: the nearest free one each way, the lowest free one, and the ends.
#include "setup/Avatar.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quirzo {
namespace {

AvatarUsati taken(const std::vector<int>& numbers) {
    AvatarUsati usati{};
    for (int n : numbers)
        usati[static_cast<std::size_t>(n)] = 1;
    return usati;
}

struct Browse {
    std::vector<int> taken;
    std::int16_t current;
    std::int16_t left;
    std::int16_t right;
};

TEST(AvatarTest, ArrowsFindTheNearestFreeAvatarAndStopAtTheEnds) {
    const Browse cases[] = {
        {{}, 1, 1, 2},                // the first: nothing to the left
        {{}, 12, 11, 12},             // the last: nothing to the right, no wrap to 1
        {{}, 7, 6, 8},                // nothing taken: one step each way
        {{1}, 2, 2, 3},               // the only one below is taken: stays
        {{12}, 11, 10, 11},           // the only one above is taken: stays
        {{3, 4, 6, 7}, 5, 2, 8},      // taken ones are skipped, however many
        {{1, 2, 3, 4, 5}, 6, 6, 7},   // five seats confirmed below
        {{2, 3, 4, 5, 6}, 1, 1, 7},   // five seats confirmed above
        {{8, 9, 10, 11, 12}, 7, 6, 7} // five seats confirmed at the top end
    };
    for (const Browse& b : cases) {
        const AvatarUsati usati = taken(b.taken);
        EXPECT_EQ(SxAvatar(usati, b.current), b.left) << "left from " << b.current;
        EXPECT_EQ(DxAvatar(usati, b.current), b.right) << "right from " << b.current;
    }
}

TEST(AvatarTest, ANewSeatStartsOnTheLowestFreeAvatar) {
    const std::pair<std::vector<int>, std::int16_t> cases[] = {
        {{}, 1}, {{1}, 2}, {{12}, 1}, {{1, 2, 3, 5, 6}, 4}, {{1, 2, 3, 4, 5}, 6}};
    for (const auto& [numbers, first] : cases)
        EXPECT_EQ(firstAvatar(taken(numbers)), first);
}

} // namespace
} // namespace quirzo
