#include "shell/DialogSplash.h"

#include "shell/GameModule.h"

#include <SDL_misc.h>

namespace quirzo {

namespace {
/// PLACEHOLDERS: the project has no web site or mail address of its own yet. These reserved
/// example addresses stand in for them until it has; the credits show and open what is here.
struct Contatti {
    const char* sito;      ///< shown
    const char* indirizzo; ///< opened
    const char* email;
};
constexpr Contatti ContattiProgetto{"quirzo.example.org", "https://quirzo.example.org",
                                    "quirzo@example.org"};

constexpr const char* Licenze =
    "Caratteri: Yanone Kaffeesatz di Jan Gerner (SIL OFL 1.1),\n"
    "StayPuft di John Stracke (GNU LGPL 2+), Liberation Sans di Red Hat\n"
    "(GNU GPL 2 con eccezione), Lato di \u0141ukasz Dziedzic (SIL OFL 1.1),\n"
    "Tahoma del progetto Wine (GNU LGPL 2.1+), DejaVu Sans (Bitstream Vera).\n"
    "Immagini, musica e suoni: opera originale degli sviluppatori di Quirzo'.";

/// A line of the credits over its black copy.
void riga(Label& ombra, Label& label, const std::string& caption, double points, Colour colour) {
    for (Label* l : {&ombra, &label}) {
        l->Caption = caption;
        l->Font = TextFont{"Arial", points, true};
        l->Align = Alignment::Center;
        l->Transparent = true;
    }
    ombra.ForeColor = Rgb(0, 0, 0);
    label.ForeColor = colour;
}
} // namespace

DialogSplash::DialogSplash(GameModule& modulo) : Screen(modulo.app(), "DialogSplash") {
    SetClientSize(8055, 5895);
    KeyPreview = true;
    Image1.Stretch = true; // before the picture, which would otherwise size the control
    Image1.Picture = LoadPicture("Immagini/Schermi/sfondo_crediti.jpg");

    const Colour gialloChiaro = Rgb(255, 255, 128);
    const Colour arancio = Rgb(255, 128, 0);
    // The small print is in plain weight, which reads better than bold at this size.
    riga(OmbraLicenze, LabelLicenze, Licenze, 10.5, Rgb(235, 240, 255));
    for (Label* l : {&OmbraLicenze, &LabelLicenze})
        l->Font = TextFont{"Arial", 10.5, false};
    riga(Ombra2, Label2, "Ideazione, programmazione e grafica", 11.25, Rgb(255, 255, 0));
    riga(Ombra4, Label4, "Gli sviluppatori di Quirzo'", 14.25, Rgb(0, 255, 0));
    riga(Ombra3, Label3, "Archivio Domande: domande originali degli sviluppatori di Quirzo'", 11.25,
         gialloChiaro);
    riga(Ombra5, Label5, "Supporto morale: le famiglie e gli amici che giocano con noi", 11.25,
         gialloChiaro);
    riga(Ombra6, Label6, ContattiProgetto.sito, 9.75, arancio);
    riga(Ombra7, Label7, ContattiProgetto.email, 9.75, arancio);
    Command1.Caption = "OK";
    Command1.Font = TextFont{"MS Sans Serif", 8.25, true};

    Command1.Click = [this] { Unload(); };
    Label6.Click = [this] { Label6_Click(); };
    Label7.Click = [this] { Label7_Click(); };
}

void DialogSplash::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 27) Unload();
}

void DialogSplash::Label6_Click() {
    ApriIndirizzo(ContattiProgetto.indirizzo);
}

void DialogSplash::Label7_Click() {
    ApriIndirizzo(std::string("mailto:") + ContattiProgetto.email);
}

void DialogSplash::ApriIndirizzo(const std::string& address) {
    // Nothing to do when there is no browser or mail program: the game goes on.
    (void)SDL_OpenURL(address.c_str());
}

} // namespace quirzo
