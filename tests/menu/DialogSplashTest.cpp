// The credits: the web-site and mail lines open what they show, as often as clicked, and
// leave the screen open; OK and Esc close it.
#include "GameFixture.h"

#include "shell/DialogSplash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quirzo::testing {
namespace {

/// The credits with a desktop that only notes what it is asked to open.
class CreditiDiProva : public DialogSplash {
public:
    using DialogSplash::DialogSplash;
    std::vector<std::string> aperti;

protected:
    void ApriIndirizzo(const std::string& address) override { aperti.push_back(address); }
};

class DialogSplashTest : public GameFixture {
protected:
    CreditiDiProva crediti{modulo};
};

TEST_F(DialogSplashTest, TheLinksOpenWhatTheyShowEachTimeAndTheScreenStays) {
    p.user.click("Label6").click("Label6").click("Label7").then(
        [&] { EXPECT_EQ(p.app.topScreen(), &crediti); });
    p.user.click("Command1");
    p.app.showModal(crediti);
    ASSERT_EQ(crediti.aperti.size(), 3u);
    EXPECT_EQ(crediti.aperti[0], crediti.aperti[1]);
    EXPECT_EQ(crediti.aperti[0], "https://" + crediti.Label6.Caption.get());
    EXPECT_EQ(crediti.aperti[2], "mailto:" + crediti.Label7.Caption.get());
}

TEST_F(DialogSplashTest, EscClosesItAsOKDoes) {
    p.user.key(SDLK_RETURN).then([&] { EXPECT_FALSE(crediti.closed()) << "only Esc"; });
    p.user.key(SDLK_ESCAPE);
    p.app.showModal(crediti);
    EXPECT_TRUE(crediti.closed());
    EXPECT_TRUE(crediti.aperti.empty());
}

TEST_F(DialogSplashTest, StandsCentredOverTheScreenBelowAtItsOwnSize) {
    p.user.then([&] {
        const SDL_Rect r = crediti.pixelRect();
        EXPECT_EQ(r.w, 537);
        EXPECT_EQ(r.h, 393);
        EXPECT_EQ(r.x, (1024 - 537) / 2);
        EXPECT_EQ(r.y, (768 - 393) / 2);
    });
    p.user.click("Command1");
    p.app.showModal(crediti);
}

} // namespace
} // namespace quirzo::testing
