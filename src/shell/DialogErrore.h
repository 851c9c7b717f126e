#pragma once

#include "ui/Label.h"
#include "ui/Screen.h"

#include <string>

namespace quirzo {

/// The message the game shows when it cannot start or cannot go on (a missing or damaged
/// file, a question bank that does not open): a title, the reason in Italian and an "OK"
/// that closes it. It draws no picture and falls back on the system's fonts, so it shows even
/// when the game's own pictures and fonts are what is missing. OK, Enter, Esc or closing the
/// window close it.
class DialogErrore : public Screen {
public:
    /// @p fatale: the game ends after the message (else it goes on, as after missing sounds).
    DialogErrore(App& app, const std::string& messaggio, bool fatale);

    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;
    /// Off the "OK", it turns orange again.
    void Form_MouseMove() override;

    Label Cornice{this, "Cornice", {1680, 2010, 12000, 7500}};
    Label Pannello{this, "Pannello", {1740, 2070, 11880, 7380}};
    Label OmbraTitolo{this, "OmbraTitolo", {2100, 2520, 11400, 1050}};
    Label Titolo{this, "Titolo", {1980, 2400, 11400, 1050}};
    Label Messaggio{this, "Messaggio", {2400, 3780, 10560, 4320}};
    Label OmbraOK{this, "OmbraOK", {6900, 8370, 1800, 1050}};
    Label LabelOK{this, "LabelOK", {6780, 8250, 1800, 1050}};

private:
    void LabelOK_Click();
};

/// Shows @p italiano in a `DialogErrore` over whatever the game shows, with the game display
/// entered, and waits for the player; writes @p english on stderr first. When the message
/// cannot be drawn either, stderr says so. Returns when the player has closed it: false when
/// that was by closing the window (or by SIGINT or SIGTERM), which ends the game.
bool TellThePlayer(App& app, const std::string& italiano, const std::string& english,
                   bool fatale = true);

} // namespace quirzo
