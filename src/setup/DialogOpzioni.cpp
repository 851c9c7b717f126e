#include "setup/DialogOpzioni.h"

#include "shell/GameModule.h"

#include "platform/Sound.h"
#include "ui/App.h"

#include <string>

namespace quirzo {

namespace {
constexpr Colour Arancio = Rgb(255, 128, 0);
constexpr Colour Giallo = Rgb(255, 255, 0);
constexpr const char* Rounds = "Rounds Totali";
constexpr const char* Bandiere = "BANDiERE";
constexpr int MinTempo = 15;
constexpr int MaxTempo = 60;
constexpr int PassoTempo = 5;
constexpr int MinRounds = 3;
constexpr int MaxRounds = 9;
constexpr int MinBandiere = 1;
constexpr int MaxBandiere = 3;
/// `OpzRounds` of a match played for flags; any value from 10 up reads as that mode.
constexpr std::int16_t RoundsPerBandiere = 99;
/// `OpzBandiere` of a match played by rounds: no flag target.
constexpr std::int16_t NessunaBandiera = 5;

void scritta(Label& label, const char* caption, double points, Colour colour) {
    label.Caption = caption;
    label.Font = TextFont{"Eight Track", points};
    label.ForeColor = colour;
    label.Align = Alignment::Center;
    label.Transparent = true;
}
} // namespace

DialogOpzioni::DialogOpzioni(GameModule& modulo)
    : Screen(modulo.app(), "DialogOpzioni"), modulo_(modulo) {
    Picture = LoadPicture("Immagini/Schermi/sfondo_opzioni.jpg");
    scritta(Label2, "OPZioNi", 72, Rgb(0, 0, 0));
    scritta(Label1, "OPZioNi", 72, Arancio);
    scritta(Label3, "Tempo Risposta", 36, Arancio);
    scritta(Label5, "30", 48, Giallo);
    scritta(Label4, Rounds, 36, Arancio);
    scritta(Label6, "", 48, Giallo);

    const PictureRef sinistra = LoadPicture("Immagini/Schermi/freccia_sx.gif");
    const PictureRef destra = LoadPicture("Immagini/Schermi/freccia_dx.gif");
    Image1.Picture = sinistra;
    Image2.Picture = destra;
    Image3.Picture = sinistra;
    Image4.Picture = destra;
    Image6.Picture = sinistra;
    Image5.Picture = LoadPicture("Immagini/Schermi/quirzo_on.png");

    Image1.Click = [this] { Image1_Click(); };
    Image2.Click = [this] { Image2_Click(); };
    Image3.Click = [this] { Image3_Click(); };
    Image4.Click = [this] { Image4_Click(); };
    Image5.Click = [this] { Image5_Click(); };
    Image6.Click = [this] { Image6_Click(); };
}

void DialogOpzioni::Form_Load() {
    Label5.Caption = std::to_string(modulo_.OpzTempo);
    // A match for flags chosen on an earlier visit shows as the rounds mode's 6.
    if (modulo_.OpzRounds >= 10) modulo_.OpzRounds = 6;
    mostraNumero(modulo_.OpzRounds);
    Label4.Caption = Rounds;
}

void DialogOpzioni::Image1_Click() {
    Tempo(-PassoTempo);
}

void DialogOpzioni::Image2_Click() {
    Tempo(+PassoTempo);
}

void DialogOpzioni::Image3_Click() {
    Numero(-1);
}

void DialogOpzioni::Image4_Click() {
    Numero(+1);
}

void DialogOpzioni::Tempo(int passo) {
    const int tempo = modulo_.OpzTempo + passo;
    if (tempo < MinTempo || tempo > MaxTempo) return;
    modulo_.OpzTempo = static_cast<std::int16_t>(tempo);
    Label5.Caption = std::to_string(tempo);
    app().sound().beep();
}

void DialogOpzioni::Numero(int passo) {
    const bool bandiere = modalitaBandiere();
    std::int16_t& valore = bandiere ? modulo_.OpzBandiere : modulo_.OpzRounds;
    const int n = valore + passo;
    if (n < (bandiere ? MinBandiere : MinRounds) || n > (bandiere ? MaxBandiere : MaxRounds))
        return;
    valore = static_cast<std::int16_t>(n);
    mostraNumero(valore);
    app().sound().beep();
}

void DialogOpzioni::Image6_Click() {
    app().sound().beep();
    const std::int16_t n = numero();
    modulo_.OpzRounds = n;
    modulo_.OpzBandiere = n;
    // The number carries over, brought into the new mode's range.
    if (modalitaBandiere()) {
        Label4.Caption = Rounds;
        if (n < MinRounds) {
            modulo_.OpzRounds = MinRounds;
            mostraNumero(MinRounds);
        }
    } else {
        Label4.Caption = Bandiere;
        if (n > MaxBandiere) {
            modulo_.OpzRounds = MaxBandiere;
            modulo_.OpzBandiere = MaxBandiere;
            mostraNumero(MaxBandiere);
        }
    }
}

void DialogOpzioni::Image5_Click() {
    if (modalitaBandiere()) {
        modulo_.OpzRounds = RoundsPerBandiere;
        modulo_.OpzBandiere = numero();
    } else {
        modulo_.OpzRounds = numero();
        modulo_.OpzBandiere = NessunaBandiera;
    }
    Unload();
}

bool DialogOpzioni::modalitaBandiere() const {
    return Label4.Caption.get() == Bandiere;
}

std::int16_t DialogOpzioni::numero() const {
    return static_cast<std::int16_t>(std::stoi(Label6.Caption.get()));
}

void DialogOpzioni::mostraNumero(std::int16_t n) {
    Label6.Caption = std::to_string(n);
}

} // namespace quirzo
