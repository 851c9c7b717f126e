#include "results/DialogTopTen.h"

#include "results/TestoCheEntra.h"
#include "shell/GameModule.h"

#include "platform/Sound.h"
#include "ui/App.h"

namespace quirzo {

namespace {
constexpr Colour Arancio = Rgb(255, 128, 0);
constexpr Colour Giallo = Rgb(255, 255, 0);
constexpr Colour Verde = Rgb(0, 255, 0);
constexpr Colour Nero = Rgb(0, 0, 0);

const TextFont FontNome{"Arial Black", 18};

void scritta(Label& label, const TextFont& font, Colour colour, Alignment align) {
    label.Font = font;
    label.ForeColor = colour;
    label.Align = align;
    label.Transparent = true;
    label.WordWrap = false;
}
} // namespace

DialogTopTen::DialogTopTen(GameModule& modulo)
    : Screen(modulo.app(), "DialogTopTen"), modulo_(modulo) {
    Picture = LoadPicture("Immagini/Schermi/sfondo_topten.jpg");
    // The game's fonts run a little wider than the designed boxes: the title and the
    // headers take the largest size that keeps them whole, the same for both headers.
    const TextFont titolo =
        FontCheEntra(app().fonts(), {"Eight Track", 72}, "Top Ten", Label2.Width);
    for (Label* l : {&Label1, &Label2}) {
        l->Caption = "Top Ten";
        scritta(*l, titolo, l == &Label2 ? Giallo : Nero, Alignment::Center);
    }
    TextFont intestazione{"Arial", 15.75, true, true};
    for (const char* testo : {IntestazioneRounds, IntestazioneBandiere})
        intestazione = FontCheEntra(app().fonts(), intestazione, testo, Label3.Width);
    Label3.Caption = IntestazioneRounds;
    scritta(Label3, intestazione, SystemColour::HighlightText, Alignment::Center);
    for (int i = 0; i < Righe; ++i) {
        scritta(LblNome[i], FontNome, Arancio, Alignment::Left);
        scritta(LblScore[i], TextFont{"Arial Black", 20.25}, Giallo, Alignment::Center);
        scritta(LblRounds[i], TextFont{"Arial", 15.75, true}, Verde, Alignment::Right);
    }
    Image1.Picture = LoadPicture("Immagini/Schermi/quirzo_on.png");

    Image1.Click = [this] { Image1_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void DialogTopTen::Form_Load() {
    MostraLista("rounds", 2);
    app().sound().play("riepilogo.wav", SoundMode::Loop);
}

void DialogTopTen::MostraLista(const std::string& fl, int terza) {
    const TabellaTopTen lista = modulo_.Quiz->ReadTopTen(fl);
    for (int i = 0; i < Righe; ++i) {
        const auto& riga = lista[static_cast<std::size_t>(i)];
        // A long name shrinks to stay inside its column.
        LblNome[i].Font = FontCheEntra(app().fonts(), FontNome, riga[0], LblNome[i].Width);
        LblNome[i].Caption = riga[0];
        LblScore[i].Caption = riga[1];
        LblRounds[i].Caption = riga[static_cast<std::size_t>(terza)];
    }
}

void DialogTopTen::Timer1_Timer() {
    if (Label3.Caption.get() == IntestazioneRounds) {
        Label3.Caption = IntestazioneBandiere;
        MostraLista("flags", 3);
    } else {
        Label3.Caption = IntestazioneRounds;
        MostraLista("rounds", 2);
    }
}

void DialogTopTen::Image1_Click() {
    app().sound().stop();
    Unload();
}

} // namespace quirzo
