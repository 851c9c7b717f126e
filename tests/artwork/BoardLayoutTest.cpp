#include "draw/BoardLayout.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace quirzo::artwork;

// Where the board picture is meant to have its ropes and knots: rope centres at about 113, 312,
// 512, 716 and 911 pixels, the lowest knot at about 652 and knots 60 pixels apart, with one knot
// per node plus the flag's knot on top.
TEST(BoardLayout, RopesAndKnotsStandWhereTheBoardPictureHasThem) {
    const std::array<double, 5> centres{113, 312, 512, 716, 911};
    const std::array<int, 5> knots{4, 6, 8, 6, 4};
    for (int c = 1; c <= board::Ropes; ++c) {
        EXPECT_NEAR(board::ropeX(c), centres[c - 1], 3.0) << "rope " << c;
        EXPECT_EQ(board::knotCount(c), knots[c - 1]) << "rope " << c;
    }
    EXPECT_NEAR(board::knotY(1), 652, 3.0);
    for (int k = 2; k <= 8; ++k)
        EXPECT_DOUBLE_EQ(board::knotY(k - 1) - board::knotY(k), 60.0);
    // The highest knot and its pennant stay on the picture, above the horizontal rope.
    EXPECT_GT(board::knotY(8) - 104, 0);
    EXPECT_LT(board::knotY(1), board::GroundRopeY);
}

TEST(BoardLayout, FacesSitBesideTheirKnotWithoutCoveringIt) {
    for (int c = 1; c <= board::Ropes; ++c)
        for (int k = 1; k <= board::knotCount(c); ++k) {
            const double knotRight = board::ropeX(c) + board::FlashKnotWidth / 2.0;
            EXPECT_GE(board::faceLeft(c), knotRight - 3) << "rope " << c;
            EXPECT_LE(board::faceTop(k) + board::FaceHeight, board::knotY(k)) << "knot " << k;
        }
}

} // namespace
