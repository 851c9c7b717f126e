#include "menu/Form1.h"

#include "board/Form3.h"
#include "setup/DialogNomi.h"
#include "setup/DialogOpzioni.h"
#include "shell/DialogIstruzioni.h"
#include "shell/DialogSplash.h"
#include "shell/GameModule.h"

#include "platform/Sound.h"
#include "ui/App.h"

#include <string>

namespace quirzo {

namespace {
constexpr Colour Giallo = Rgb(255, 255, 0);
constexpr Colour Rosso = Rgb(255, 0, 0);
constexpr Colour Nero = Rgb(0, 0, 0);
constexpr int MinGiocatori = 1;
constexpr int MaxGiocatori = 6;

/// The credits line at the bottom of the menu: the year and the makers.
constexpr const char* RigaCrediti = "\u00A9 2026 Gli sviluppatori di Quirzo'";

void scritta(Label& label, const std::string& caption, const TextFont& font, Colour colour,
             Alignment align) {
    label.Caption = caption;
    label.Font = font;
    label.ForeColor = colour;
    label.Align = align;
    label.Transparent = true;
}
} // namespace

Form1::Form1(GameModule& modulo) : Screen(modulo.app(), "Form1"), modulo_(modulo) {
    Picture = LoadPicture("Immagini/Schermi/sfondo_menu.jpg");

    const TextFont giocatori{"Eight Track", 36};
    scritta(Label1, "Giocatori", giocatori, Nero, Alignment::Left);
    scritta(Label2, "Giocatori", giocatori, Giallo, Alignment::Left);
    const TextFont numero{"Eight Track", 48};
    scritta(Label3, "1", numero, Nero, Alignment::Center);
    scritta(LblNumPlayers, "1", numero, Giallo, Alignment::Center);
    const TextFont istruzioni{"Eight Track", 26.25};
    scritta(Label5, "istruzioni", istruzioni, Nero, Alignment::Right);
    scritta(Label6, "istruzioni", istruzioni, Giallo, Alignment::Right);
    const TextFont crediti{"Arial Black", 9.75};
    scritta(Label4, RigaCrediti, crediti, Nero, Alignment::Left);
    scritta(Label7, RigaCrediti, crediti, Rgb(192, 192, 0), Alignment::Left);

    ImgSX.Picture = LoadPicture("Immagini/Schermi/freccia_sx.gif");
    ImgSXon.Picture = LoadPicture("Immagini/Schermi/freccia_sx_on.gif");
    ImgDX.Picture = LoadPicture("Immagini/Schermi/freccia_dx.gif");
    ImgDXon.Picture = LoadPicture("Immagini/Schermi/freccia_dx_on.gif");
    ImgStart.Picture = LoadPicture("Immagini/Schermi/start.gif");
    ImgStartOn.Picture = LoadPicture("Immagini/Schermi/start_on.gif");
    ImgOpzioni.Picture = LoadPicture("Immagini/Schermi/opzioni.gif");
    ImgOpzioniON.Picture = LoadPicture("Immagini/Schermi/opzioni_on.gif");
    for (Image* lit : {&ImgSXon, &ImgDXon, &ImgStartOn, &ImgOpzioniON})
        lit->Visible = false;

    ImgSX.Click = [this] { ImgSX_Click(); };
    ImgDX.Click = [this] { ImgDX_Click(); };
    ImgStart.MouseMove = [this] { ImgStart_MouseMove(); };
    ImgOpzioni.MouseMove = [this] { ImgOpzioni_MouseMove(); };
    Label6.MouseMove = [this] { Label6_MouseMove(); };
    ImgStartOn.Click = [this] { ImgStartOn_Click(); };
    ImgOpzioniON.Click = [this] { ImgOpzioniON_Click(); };
    Label6.Click = [this] { Label6_Click(); };
    Label7.Click = [this] { Label7_Click(); };
}

void Form1::Form_Load() {
    const std::string count = std::to_string(modulo_.Gioco->NumGiocatori);
    LblNumPlayers.Caption = count;
    Label3.Caption = count;
}

void Form1::Form_Activate() {
    app().sound().stop();
    app().sound().play("intro.wav", SoundMode::Loop);
    if (modulo_.PrimoAvvio) {
        DialogSplash crediti(modulo_);
        app().showModal(crediti);
        modulo_.PrimoAvvio = false;
    }
}

void Form1::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii != 27) return;
    modulo_.ApriDialogQuit();
    // "Menu Principale" chosen from the menu itself only closes the dialog.
    modulo_.TornaMenu = false;
}

void Form1::ImgSX_Click() {
    Freccia(ImgSXon, -1);
}

void Form1::ImgDX_Click() {
    Freccia(ImgDXon, +1);
}

void Form1::Freccia(Image& lit, int passo) {
    lit.Visible = true;
    app().doEvents();
    Cuore& gioco = *modulo_.Gioco;
    const int count = gioco.NumGiocatori + passo;
    if (count >= MinGiocatori && count <= MaxGiocatori) {
        gioco.NumGiocatori = static_cast<std::int16_t>(count);
        LblNumPlayers.Caption = std::to_string(count);
        Label3.Caption = std::to_string(count);
        app().sound().beep();
    }
    // A second click on the arrow meanwhile lands on the lit copy, which has no action.
    modulo_.Attendi(250);
    lit.Visible = false;
}

void Form1::ImgStart_MouseMove() {
    ImgStartOn.Visible = true;
    ImgOpzioniON.Visible = false;
    Label6.ForeColor = Giallo;
}

void Form1::ImgOpzioni_MouseMove() {
    ImgStartOn.Visible = false;
    ImgOpzioniON.Visible = true;
    Label6.ForeColor = Giallo;
}

void Form1::Label6_MouseMove() {
    ImgStartOn.Visible = false;
    ImgOpzioniON.Visible = false;
    Label6.ForeColor = Rosso;
}

void Form1::ImgStartOn_Click() {
    if (modulo_.Gioco->FinePartita) modulo_.Gioco = std::make_unique<Cuore>();
    const auto count = static_cast<std::int16_t>(std::stoi(LblNumPlayers.Caption.get()));
    modulo_.Gioco->CreaPartita(count, modulo_.OpzRounds, modulo_.OpzBandiere, modulo_.OpzTempo);
    {
        DialogNomi nomi(modulo_);
        app().showModal(nomi);
    }
    app().sound().stop();
    if (modulo_.TornaMenu) {
        modulo_.TornaMenu = false;
        return;
    }
    ApriTabellone();
}

void Form1::ApriTabellone() {
    Form3 tabellone(modulo_);
    app().showModal(tabellone);
}

void Form1::ImgOpzioniON_Click() {
    DialogOpzioni opzioni(modulo_);
    app().showModal(opzioni);
}

void Form1::Label6_Click() {
    DialogIstruzioni istruzioni(modulo_);
    app().showModal(istruzioni);
}

void Form1::Label7_Click() {
    DialogSplash crediti(modulo_);
    app().showModal(crediti);
}

} // namespace quirzo
