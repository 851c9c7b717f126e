// The modal stack: screens opened from handlers return in order, the screen below is
// activated again from the loop, timers below keep ticking, input goes only to the top.
#include "ProbeScreen.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

namespace quirzo::testing {
namespace {

class ModalTest : public ::testing::Test {
protected:
    TestPlatform p;
    std::vector<std::string> log;
};

TEST_F(ModalTest, NestedScreensReturnInOrderToTheirOpeners) {
    ProbeScreen a(p.app, "A", log);
    ProbeScreen b(p.app, "B", log);
    ProbeScreen c(p.app, "C", log);
    a.onGo = [&] {
        p.app.showModal(b);
        log.push_back("A goes on");
    };
    b.onGo = [&] {
        p.app.showModal(c);
        log.push_back("B goes on");
    };
    c.onGo = [&] { c.Unload(); };
    p.user.click("Go").click("Go").then([&] { EXPECT_EQ(p.app.depth(), 3u); });
    p.user.click("Go").click("Close").click("Close");
    p.app.showModal(a);
    EXPECT_EQ(log,
              (std::vector<std::string>{"A load", "A activate", "B load", "B activate", "C load",
                                        "C activate", "C unload", "B goes on", "B activate",
                                        "B unload", "A goes on", "A activate", "A unload"}));
    EXPECT_EQ(p.app.depth(), 0u);
}

TEST_F(ModalTest, ActivationComesAfterTheOpenerHasGoneOn) {
    // The opener may open the next screen straight away: the one below is then activated
    // only when it is on top again.
    ProbeScreen menu(p.app, "Menu", log);
    ProbeScreen names(p.app, "Names", log);
    ProbeScreen board(p.app, "Board", log);
    menu.onGo = [&] {
        p.app.showModal(names);
        p.app.showModal(board);
    };
    p.user.click("Go").click("Close").click("Close").click("Close");
    p.app.showModal(menu);
    EXPECT_EQ(
        log, (std::vector<std::string>{"Menu load", "Menu activate", "Names load", "Names activate",
                                       "Names unload", "Board load", "Board activate",
                                       "Board unload", "Menu activate", "Menu unload"}));
}

TEST_F(ModalTest, TimersOfTheScreenBelowTickWhileAModalIsUp) {
    ProbeScreen board(p.app, "Board", log);
    ProbeScreen dialog(p.app, "Dialog", log);
    board.Ticker.Interval = 300;
    board.onGo = [&] {
        board.Ticker.Enabled = true;
        p.app.showModal(dialog);
    };
    p.user.click("Go").after(1000).click("Close").click("Close");
    log.clear();
    p.app.showModal(board);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Board tick"), 3);
}

TEST_F(ModalTest, InputGoesOnlyToTheTopScreen) {
    ProbeScreen a(p.app, "A", log);
    ProbeScreen b(p.app, "B", log);
    int aClicks = 0;
    a.onGo = [&] {
        if (++aClicks == 1) p.app.showModal(b);
    };
    // B covers A; both have "Go" at the same place.
    p.user.click("Go").click("Go").key(SDLK_ESCAPE).click("Close").click("Close");
    p.app.showModal(a);
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "B key 27"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A key 27"), 0);
}

TEST_F(ModalTest, ASmallScreenStandsCentredAndIgnoresClicksOutsideIt) {
    ProbeScreen menu(p.app, "Menu", log);
    ProbeScreen credits(p.app, "Credits", log);
    credits.SetClientSize(8055, 5895); // 537 x 393 pixels
    int menuClicks = 0;
    menu.onGo = [&] {
        if (++menuClicks == 1) p.app.showModal(credits);
    };
    p.user.click("Go")
        .then([&] {
            EXPECT_EQ(credits.origin().x, (1024 - 537) / 2);
            EXPECT_EQ(credits.origin().y, (768 - 393) / 2);
        })
        .clickAt(20, 20) // the menu's Go, outside the credits
        .click("Close")
        .click("Close");
    p.app.showModal(menu);
    EXPECT_EQ(menuClicks, 1);
}

TEST_F(ModalTest, ShowingAScreenThatIsAlreadyUpIsRefused) {
    ProbeScreen a(p.app, "A", log);
    a.onGo = [&] { EXPECT_THROW(p.app.showModal(a), std::logic_error); };
    p.user.click("Go").click("Close");
    p.app.showModal(a);
}

} // namespace
} // namespace quirzo::testing
