// The text box: typing through text input with a limit in characters, editing at the
// caret, keys seen first by the screen with key preview, and the read-only scrolling box.
#include "ProbeScreen.h"
#include "TestPlatform.h"

#include "ui/TextBox.h"

#include <gtest/gtest.h>

namespace quirzo::testing {
namespace {

class Names : public ProbeScreen {
public:
    Names(App& app, std::vector<std::string>& log) : ProbeScreen(app, "Names", log) {
        Text1.Text = "Giocatore 1";
        Text1.MaxLength = 11;
        Text1.Font = TextFont{"Arial Black", 27.75};
    }
    TextBox Text1{this, "Text1", {7560, 2760, 4455, 870}};
    TextBox Other{this, "Other", {7560, 4000, 4455, 870}};
};

class TextBoxTest : public ::testing::Test {
protected:
    TestPlatform p;
    std::vector<std::string> log;
    Names s{p.app, log};
};

TEST_F(TextBoxTest, TheLimitCountsAnAccentedLetterAsOne) {
    s.Text1.Text = "";
    p.user.type("Niccolò").type("àèìòùé").click("Close");
    p.app.showModal(s);
    EXPECT_EQ(s.Text1.Text.get(), "Niccolòàèìò");
    EXPECT_EQ(s.Text1.SelStart(), 11);
}

TEST_F(TextBoxTest, EditsAtTheCaretAndBackspaceTakesAWholeLetter) {
    s.Text1.Text = "Pèpe";
    s.Text1.MaxLength = 0;
    p.user.key(SDLK_END).key(SDLK_LEFT).key(SDLK_LEFT).key(SDLK_BACKSPACE).type("é").key(SDLK_HOME);
    p.user.key(SDLK_DELETE).type("R").click("Close");
    p.app.showModal(s);
    EXPECT_EQ(s.Text1.Text.get(), "Répe");
    EXPECT_EQ(s.Text1.SelStart(), 1);
}

TEST_F(TextBoxTest, TypingGoesToTheBoxWithTheFocusOnly) {
    s.Text1.Text = "";
    s.Other.Locked = true;
    p.user.type("ab").click("Other").type("cd").click("Text1").type("e").click("Close");
    p.app.showModal(s);
    EXPECT_EQ(s.Text1.Text.get(), "abe");
    EXPECT_EQ(s.Other.Text.get(), "");
}

TEST_F(TextBoxTest, EscReachesTheScreenPastTheFocusOnlyWithKeyPreview) {
    s.Text1.Text = "";
    s.onKey = [&](int& k) {
        if (k == 'x') k = 0; // the screen may swallow a key
    };
    p.user.key(SDLK_ESCAPE).type("axb");
    p.user.then([&] { s.KeyPreview = true; }).key(SDLK_ESCAPE).type("cxd").click("Close");
    p.app.showModal(s);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Names key 27"), 1);
    EXPECT_EQ(s.Text1.Text.get(), "axbcd");
}

class Rules : public ProbeScreen {
public:
    Rules(App& app, std::vector<std::string>& log) : ProbeScreen(app, "Rules", log) {
        Text1.MultiLine = true;
        Text1.ScrollBar = true;
        Text1.Locked = true;
        Text1.Font = TextFont{"Arial", 11.25, true};
        std::string text;
        for (int i = 1; i <= 60; ++i)
            text += "Riga " + std::to_string(i) + " delle regole.\n";
        Text1.Text = text;
    }
    TextBox Text1{this, "Text1", {3120, 5400, 9255, 5655}};
};

TEST_F(TextBoxTest, AReadOnlyBoxScrollsButCannotBeChanged) {
    Rules r(p.app, log);
    std::vector<int> tops;
    const std::string before = r.Text1.Text;
    p.user.after(10).type("zz").key(SDLK_BACKSPACE).then([&] {
        tops.push_back(r.Text1.TopLine());
    });
    p.user.wheel("Text1", -2).then([&] { tops.push_back(r.Text1.TopLine()); });
    p.user.key(SDLK_PAGEDOWN).then([&] { tops.push_back(r.Text1.TopLine()); });
    p.user.key(SDLK_END).then([&] { tops.push_back(r.Text1.TopLine()); });
    p.user.key(SDLK_DOWN).then([&] { tops.push_back(r.Text1.TopLine()); });
    // The scroll bar's up arrow, at the box's top right corner.
    const SDL_Rect box = r.Text1.pixelRect({0, 0});
    p.user.clickAt(box.x + box.w - 8, box.y + 8).then([&] { tops.push_back(r.Text1.TopLine()); });
    p.user.click("Close");
    p.app.showModal(r);
    EXPECT_EQ(r.Text1.Text.get(), before);
    ASSERT_EQ(tops.size(), 6u);
    EXPECT_EQ(tops[0], 0);
    EXPECT_EQ(tops[1], 6); // the wheel moves three lines a step
    EXPECT_GT(tops[2], 6);
    EXPECT_GT(tops[3], tops[2]);
    EXPECT_EQ(tops[4], tops[3]); // already at the end
    EXPECT_EQ(tops[5], tops[3] - 1);
}

} // namespace
} // namespace quirzo::testing
