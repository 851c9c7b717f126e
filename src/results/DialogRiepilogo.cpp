#include "results/DialogRiepilogo.h"

#include "results/TestoCheEntra.h"
#include "shell/GameModule.h"

#include "platform/Sound.h"
#include "questions/DatabaseError.h"
#include "ui/App.h"

namespace quirzo {

namespace {
constexpr Colour Arancio = Rgb(255, 128, 0);
constexpr Colour Giallo = Rgb(255, 255, 0);
constexpr Colour Rosso = Rgb(255, 0, 0);
constexpr Colour Bianco = Rgb(255, 255, 255);
constexpr Colour Nero = Rgb(0, 0, 0);

const TextFont FontTitolo{"Eight Track", 48};
const TextFont FontStato{"Arial Black", 24, true};
const TextFont FontNome{"Arial", 14.25, true};
const TextFont FontPunti{"Arial Black", 18};
const TextFont FontAvviso{"Arial", 12, true};

void scritta(Label& label, const std::string& caption, const TextFont& font, Colour colour) {
    label.Caption = caption;
    label.Font = font;
    label.ForeColor = colour;
    label.Align = Alignment::Center;
    label.Transparent = true;
    label.WordWrap = false;
}
} // namespace

DialogRiepilogo::DialogRiepilogo(GameModule& modulo)
    : Screen(modulo.app(), "DialogRiepilogo"), modulo_(modulo) {
    Picture = LoadPicture("Immagini/Schermi/sfondo_riepilogo.jpg");
    scritta(Label5, "Riepilogo", FontTitolo, Nero);
    scritta(Label1, "Riepilogo", FontTitolo, Arancio);
    scritta(Label4, "Round", FontStato, Giallo);
    for (int i = 0; i < SlotRiepilogo; ++i) {
        scritta(Label3[i], "", FontNome, Bianco);
        Image2[i].Stretch = true;
        scritta(Label2[i], "", FontPunti, Giallo);
    }
    ImgTrofeo.Picture = LoadPicture("Immagini/Schermi/trofeo.gif");
    ImgTrofeo.Visible = false;
    Image1.Picture = LoadPicture("Immagini/Schermi/quirzo_on.png");
    scritta(LblSalvataggio, "", FontAvviso, Giallo);
    LblSalvataggio.Visible = false;

    Image1.Click = [this] { Image1_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void DialogRiepilogo::Form_Load() {
    for (int i = 0; i < SlotRiepilogo; ++i) {
        Image2[i].Visible = false;
        Label3[i].Visible = false;
        Label2[i].Visible = false;
    }
    ImgTrofeo.Visible = false;

    Cuore& gioco = *modulo_.Gioco;
    gioco.Classifica();
    // The results are stored before any picture is loaded, so that a faulty installation
    // cannot cost a finished match its records.
    if (gioco.FinePartita) SalvaRisultati();

    const DisposizioneSlot posti = DisponiSlot(gioco.NumGiocatori);
    if (gioco.Turno == 1) {
        for (int i = 0; i < SlotRiepilogo; ++i) {
            Image2[i].Left = posti.left[i];
            Label3[i].Left = posti.left[i];
            Label2[i].Left = posti.left[i];
        }
        MostraGiocatori(posti.primo);
    }

    if (gioco.FinePartita) {
        // Only the player at ranking place 1 is named, also when others share the score.
        ScriviAdattato(Label4, "Vince " + gioco.giocatore(gioco.PosClassifica(1))->Nome, FontStato);
        Label1.Caption = "Classifica";
        Label5.Caption = "Classifica";
        ImgTrofeo.Move(Image2[posti.primo].Left, Image2[posti.primo].Top + 100);
        ImgTrofeo.Visible = true;
    } else {
        Label4.Caption = RigaStato(gioco.Round, gioco.rounds, gioco.NumBandiere);
        if (UltimoRound(gioco.Round, gioco.rounds)) Timer1.Enabled = true;
    }
    app().sound().play("riepilogo.wav", SoundMode::Loop);
}

void DialogRiepilogo::MostraGiocatori(int primo) {
    const Cuore& gioco = *modulo_.Gioco;
    for (int k = 1; k <= gioco.NumGiocatori; ++k) {
        const int s = primo + k - 1;
        const Player& p = *gioco.giocatore(gioco.PosClassifica(static_cast<std::int16_t>(k)));
        Image2[s].Picture = LoadPicture("Immagini/Avatars/" + p.Avatar + ".gif");
        Label2[s].Caption = std::to_string(p.Score);
        ScriviAdattato(Label3[s], p.Nome, FontNome);
        Image2[s].Visible = true;
        Label2[s].Visible = true;
        Label3[s].Visible = true;
    }
}

void DialogRiepilogo::SalvaRisultati() {
    const Cuore& gioco = *modulo_.Gioco;
    // Every player is tried even when one fails: each stored record is one kept.
    std::string errore;
    for (std::int16_t i = 1; i <= gioco.NumGiocatori; ++i) {
        const Player& p = *gioco.giocatore(i);
        try {
            modulo_.Quiz->WriteTopTen(p.Nome, p.Score, p.nFlags, gioco.rounds);
        } catch (const DatabaseError& e) {
            if (errore.empty()) errore = e.what();
        }
    }
    if (errore.empty()) return;
    LblSalvataggio.Caption = "I risultati non sono stati salvati nella Top Ten. " + errore;
    LblSalvataggio.WordWrap = true;
    LblSalvataggio.Visible = true;
}

void DialogRiepilogo::ScriviAdattato(Label& label, const std::string& text, const TextFont& font) {
    label.Font = FontCheEntra(app().fonts(), font, text, label.Width);
    label.Caption = text;
}

void DialogRiepilogo::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii != 27) return;
    modulo_.ApriDialogQuit();
    if (modulo_.TornaMenu) Unload();
}

void DialogRiepilogo::Image1_Click() {
    Timer1.Enabled = false;
    app().sound().stop();
    Unload();
}

void DialogRiepilogo::Timer1_Timer() {
    Label4.ForeColor = Label4.ForeColor.get() == Rosso ? Giallo : Rosso;
}

} // namespace quirzo
