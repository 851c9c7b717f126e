// Where the answer knots and texts stand for two, three and four answers.
#include "question_screen/DisponiRisposte.h"

#include <gtest/gtest.h>

namespace quirzo {
namespace {

struct Layout {
    int n;
    std::array<PostoNodo, 4> knots;
};
void PrintTo(const Layout& l, std::ostream* os) {
    *os << l.n << " answers";
}

class PostiNodiTest : public ::testing::TestWithParam<Layout> {};

TEST_P(PostiNodiTest, PlacesTheKnotsOfEachRopeKind) {
    const Layout want = GetParam();
    const auto got = PostiNodi(want.n);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("knot " + std::to_string(i));
        EXPECT_EQ(got[i].Visible, want.knots[i].Visible);
        if (!want.knots[i].Visible) continue;
        EXPECT_EQ(got[i].Left, want.knots[i].Left);
        EXPECT_EQ(got[i].Top, want.knots[i].Top);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PostiNodiTest,
    ::testing::Values(
        // One centred column for the centre rope and the inner ones ...
        Layout{2, {{{true, 5040, 5640}, {true, 5040, 9240}, {}, {}}}},
        Layout{3, {{{true, 5040, 5640}, {true, 5040, 7440}, {true, 5040, 9240}, {}}}},
        // ... a two-by-two grid for the outer ones.
        Layout{4,
               {{{true, 1200, 6000}, {true, 8520, 6000}, {true, 1200, 9000}, {true, 8520, 9000}}}},
        // No rope asks for these: nothing to click.
        Layout{0, {}}, Layout{1, {}}, Layout{5, {}}),
    [](const auto& info) { return std::to_string(info.param.n) + "answers"; });

TEST(PostoRisposta, StandsRightOfItsKnotAndALittleLower) {
    const TwipsRect box = PostoRisposta({true, 8520, 9000});
    EXPECT_EQ(box.Left, 10020);
    EXPECT_EQ(box.Top, 9120);
    EXPECT_EQ(box.Width, 4935);
    EXPECT_EQ(box.Height, 1455);
}

TEST(PostoRisposta, EveryAnswerOfEveryLayoutStaysOnTheScreen) {
    for (int n : {2, 3, 4}) {
        for (const PostoNodo& knot : PostiNodi(n)) {
            if (!knot.Visible) continue;
            const TwipsRect box = PostoRisposta(knot);
            EXPECT_LE(box.Left + box.Width, 15360) << n << " answers";
            EXPECT_LE(box.Top + box.Height, 11520) << n << " answers";
        }
    }
}

} // namespace
} // namespace quirzo
