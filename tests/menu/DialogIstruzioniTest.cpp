// The rules: a read-only text that scrolls and has the focus, closed by "OK!" or by Esc even
// from inside the text.
#include "GameFixture.h"

#include "shell/DialogIstruzioni.h"

#include <gtest/gtest.h>

#include <string>

namespace quirzo::testing {
namespace {

class DialogIstruzioniTest : public GameFixture {
protected:
    DialogIstruzioni istruzioni{modulo};
};

TEST_F(DialogIstruzioniTest, EscClosesItWhileTheTextHasTheFocus) {
    p.user.then([&] { EXPECT_EQ(istruzioni.ActiveControl(), &istruzioni.Text1); });
    p.user.key(SDLK_ESCAPE);
    p.app.showModal(istruzioni);
    EXPECT_TRUE(istruzioni.closed());
}

TEST_F(DialogIstruzioniTest, TheTextScrollsButCannotBeChanged) {
    std::string regole;
    p.user.then([&] { regole = istruzioni.Text1.Text; });
    p.user.type("x").key(SDLK_BACKSPACE).key(SDLK_DELETE).key(SDLK_RETURN);
    p.user.key(SDLK_PAGEDOWN).then([&] { EXPECT_GT(istruzioni.Text1.TopLine(), 0); });
    int bottom = 0;
    p.user.key(SDLK_END).then([&] {
        bottom = istruzioni.Text1.TopLine();
        EXPECT_GT(bottom, 0) << "the rules are longer than the box";
    });
    p.user.wheel("Text1", 3).then([&] { EXPECT_LT(istruzioni.Text1.TopLine(), bottom); });
    p.user.click("Command1");
    p.app.showModal(istruzioni);
    EXPECT_EQ(istruzioni.Text1.Text.get(), regole);
    EXPECT_TRUE(istruzioni.closed());
}

TEST_F(DialogIstruzioniTest, ShowsTheRules) {
    // Drawn for the people who look at it: build/screenshots/DialogIstruzioni.png.
    p.user.then([&] { screenshot("DialogIstruzioni.png"); }).click("Command1");
    p.app.showModal(istruzioni);
    EXPECT_TRUE(istruzioni.closed());
}

} // namespace
} // namespace quirzo::testing
