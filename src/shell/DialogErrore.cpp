#include "shell/DialogErrore.h"

#include "platform/Display.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "ui/App.h"
#include "ui/ExitGame.h"

#include <iostream>

namespace quirzo {

namespace {
constexpr Colour Blu = Rgb(16, 32, 72);
constexpr Colour BluPannello = Rgb(30, 56, 118);
constexpr Colour Oro = Rgb(214, 170, 70);
constexpr Colour Arancio = Rgb(255, 128, 0);
constexpr Colour Giallo = Rgb(255, 255, 0);
constexpr Colour Nero = Rgb(0, 0, 0);
constexpr Colour Bianco = Rgb(255, 255, 255);

void didascalia(Label& label, const std::string& caption, Colour colour) {
    label.Caption = caption;
    label.Font = TextFont{"Eight Track", 48};
    label.ForeColor = colour;
    label.Align = Alignment::Center;
    label.Transparent = true;
}
} // namespace

DialogErrore::DialogErrore(App& app, const std::string& messaggio, bool fatale)
    : Screen(app, "DialogErrore") {
    BackColor = Blu;
    Cornice.BackColor = Oro;
    Pannello.BackColor = BluPannello;
    const std::string titolo = fatale ? "Quirzo' non può continuare" : "Attenzione";
    didascalia(OmbraTitolo, titolo, Nero);
    didascalia(Titolo, titolo, Giallo);
    Messaggio.Caption = messaggio;
    Messaggio.Font = TextFont{"Arial", 14, true};
    Messaggio.ForeColor = Bianco;
    Messaggio.Transparent = true;
    didascalia(OmbraOK, "OK", Nero);
    didascalia(LabelOK, "OK", Arancio);
    LabelOK.MouseMove = [this] { LabelOK.ForeColor = Giallo; };
    LabelOK.Click = [this] { LabelOK_Click(); };
}

void DialogErrore::Form_Activate() {
    app().sound().beep();
}

void DialogErrore::Form_MouseMove() {
    LabelOK.ForeColor = Arancio;
}

void DialogErrore::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13 || KeyAscii == 27 || KeyAscii == ' ') LabelOK_Click();
}

void DialogErrore::LabelOK_Click() {
    Unload();
}

bool TellThePlayer(App& app, const std::string& italiano, const std::string& english, bool fatale) {
    std::cerr << "quirzo: " << english << "\n";
    // What was set for a game that is no longer there must not run while the message shows.
    app.onQuitRequest = nullptr;
    app.fonts().fallBackOnSystemFonts();
    try {
        DialogErrore dialog(app, italiano, fatale);
        app.display().enterGameDisplay();
        app.showModal(dialog);
        return true;
    } catch (const ExitGame&) {
        // The window was closed: the message has been seen, or never will be.
        return false;
    } catch (const std::exception& e) {
        std::cerr << "quirzo: the message cannot be shown on screen either: " << e.what() << "\n";
        return !fatale;
    }
}

} // namespace quirzo
