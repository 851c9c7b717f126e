#include "shell/DialogQuit.h"

#include "shell/GameModule.h"

#include "platform/Sound.h"
#include "ui/App.h"

namespace quirzo {

namespace {
constexpr Colour Arancio = Rgb(255, 128, 0);
constexpr Colour Giallo = Rgb(255, 255, 0);
constexpr Colour Nero = Rgb(0, 0, 0);

void scelta(Label& label, const char* caption, Colour colour) {
    label.Caption = caption;
    label.Font = TextFont{"Eight Track", 48};
    label.ForeColor = colour;
    label.Align = Alignment::Center;
    label.Transparent = true;
}
} // namespace

DialogQuit::DialogQuit(GameModule& modulo) : Screen(modulo.app(), "DialogQuit"), modulo_(modulo) {
    Picture = LoadPicture("Immagini/Schermi/sfondo_menu.jpg");
    scelta(Label1, "Annulla", Nero);
    scelta(Label2, "Menu Principale", Nero);
    scelta(Label3, "Esci dal Gioco", Nero);
    scelta(LabelAnnulla, "Annulla", Arancio);
    scelta(LabelRestart, "Menu Principale", Arancio);
    scelta(LabelQuit, "Esci dal Gioco", Arancio);

    LabelAnnulla.Click = [this] { LabelAnnulla_Click(); };
    LabelRestart.Click = [this] { LabelRestart_Click(); };
    LabelQuit.Click = [this] { LabelQuit_Click(); };
    LabelAnnulla.MouseMove = [this] { Evidenzia(LabelAnnulla); };
    LabelRestart.MouseMove = [this] { Evidenzia(LabelRestart); };
    LabelQuit.MouseMove = [this] { Evidenzia(LabelQuit); };
}

void DialogQuit::Form_Activate() {
    app().sound().beep();
}

void DialogQuit::Evidenzia(Label& lit) {
    for (Label* choice : {&LabelAnnulla, &LabelRestart, &LabelQuit})
        choice->ForeColor = choice == &lit ? Giallo : Arancio;
}

void DialogQuit::LabelAnnulla_Click() {
    Unload();
}

void DialogQuit::LabelRestart_Click() {
    modulo_.TornaMenu = true;
    Unload();
}

void DialogQuit::LabelQuit_Click() {
    modulo_.EsciDalGioco();
}

} // namespace quirzo
