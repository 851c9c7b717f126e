#include "PlaceholderMenu.h"

#include "shell/GameModule.h"

namespace quirzo {

namespace {
constexpr const char* Testo = "Il menu principale non è ancora pronto.\n"
                              "Premi Esc per aprire la finestra di uscita.";
}

PlaceholderMenu::PlaceholderMenu(GameModule& modulo)
    : Screen(modulo.app(), "PlaceholderMenu"), modulo_(modulo) {
    Picture = LoadPicture("Immagini/Schermi/sfondo_menu.jpg");
    for (Label* l : {&Ombra, &Avviso}) {
        l->Caption = Testo;
        l->Font = TextFont{"Arial", 20, true};
        l->Align = Alignment::Center;
        l->Transparent = true;
    }
    Ombra.ForeColor = Rgb(0, 0, 0);
    Avviso.ForeColor = Rgb(255, 255, 255);
}

void PlaceholderMenu::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii != 27) return;
    modulo_.ApriDialogQuit();
    modulo_.TornaMenu = false;
}

} // namespace quirzo
