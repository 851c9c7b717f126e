#include "board/Form3.h"

#include "board/AdattaTesto.h"
#include "board/PostiTabellone.h"

#include "question_screen/Dialog.h"
#include "results/DialogRiepilogo.h"
#include "results/DialogTopTen.h"
#include "shell/GameModule.h"

#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "ui/App.h"
#include "ui/TextLayout.h"

#include <string>
#include <vector>

namespace quirzo {

namespace {
constexpr Colour Giallo = Rgb(255, 255, 0);
constexpr Colour Bianco = Rgb(255, 255, 255);
constexpr Colour VerdePunti = Rgb(0, 192, 0);
constexpr int Esc = 27;

const TextFont FontBanner{"Eight Track", 72};
const TextFont FontPunteggio{"Arial", 15.75, true};
const TextFont FontNome{"Arial Black", 14.25, true};

// Pictures of ImgList1.
constexpr int StopNormale = 1;
constexpr int StopAcceso = 2;
constexpr int QuirzoNormale = 3;
constexpr int QuirzoAcceso = 4;

void Testo(Label& label, const char* caption, TextFont font, Colour colour, Alignment align) {
    label.Caption = caption;
    label.Font = std::move(font);
    label.ForeColor = colour;
    label.Align = align;
    label.Transparent = true;
}

std::string AvatarMini(const Player& p) {
    return "Immagini/Avatars/" + p.Avatar + "mini.gif";
}
} // namespace

Form3::Form3(GameModule& modulo) : Screen(modulo.app(), "Form3"), modulo_(modulo) {
    Picture = LoadPicture("Immagini/Schermi/sfondo_tabellone.jpg");

    Testo(LabelTop, "Score  Giocatori  Bandiere", {"Arial", 9, true}, Giallo, Alignment::Left);
    for (int i = 0; i < LabelScore.Count(); ++i) {
        Testo(LabelScore[i], "", FontPunteggio, Bianco, Alignment::Center);
        LabelScore[i].WordWrap = false;
    }
    Testo(LabelRound, "Round 1", {"Arial Black", 14.25, true}, Giallo, Alignment::Center);
    Testo(LabelNome, "", FontNome, Bianco, Alignment::Right);
    LabelNome.WordWrap = false;
    for (Label* banner : {&Label1, &Label2}) {
        Testo(*banner, "Giocatore 1", FontBanner, SystemColour::WindowText, Alignment::Center);
        banner->WordWrap = false;
        banner->Visible = false;
    }
    Label2.ForeColor = Giallo;
    for (Label* punti : {&Label3, &Label4}) {
        Testo(*punti, "+1", {"Eight Track", 72}, SystemColour::WindowText, Alignment::Center);
        punti->Visible = false;
    }
    Label4.ForeColor = VerdePunti;

    ImgList1.Add("Immagini/Schermi/stop.png");
    ImgList1.Add("Immagini/Schermi/stop_on.png");
    ImgList1.Add("Immagini/Schermi/quirzo.png");
    ImgList1.Add("Immagini/Schermi/quirzo_on.png");
    ImgStop.Picture = ImgList1.ListImages(StopNormale);
    ImgQuirzo.Picture = ImgList1.ListImages(QuirzoNormale);

    ImgFlashNodo.Picture = LoadPicture("Immagini/Schermi/nodo_flash.gif");
    ImgFlashNodo.Visible = false;
    const PictureRef freccia = LoadPicture("Immagini/Schermi/freccia.gif");
    for (int i = 0; i < ImgFreccia.Count(); ++i) {
        ImgFreccia[i].Picture = freccia;
        ImgFreccia[i].Visible = false;
    }
    ImgFrecciaON.Picture = LoadPicture("Immagini/Schermi/freccia_on.gif");
    ImgFrecciaON.Visible = false;
    ImgJolly.Picture = LoadPicture("Immagini/Schermi/jolly.gif");
    ImgJolly.Visible = false;

    ImgStop.Click = [this] { ImgStop_Click(); };
    ImgQuirzo.Click = [this] { ImgQuirzo_Click(); };
    ImgStop.MouseMove = [this] { ImgStop_MouseMove(); };
    ImgQuirzo.MouseMove = [this] { ImgQuirzo_MouseMove(); };
    ImgFreccia.onClick([this](int i) { ImgFreccia_Click(i); });
    TimerFreccia.Tick = [this] { TimerFreccia_Timer(); };
    TimerFlashNodo.Tick = [this] { TimerFlashNodo_Timer(); };
}

std::array<std::unique_ptr<Image>, 31> Form3::CreaFacce(Screen* board) {
    constexpr int MaxGiocatori = 6;
    constexpr int Corde = 5;
    std::array<std::unique_ptr<Image>, 31> facce;
    for (int d = 1; d <= MaxGiocatori; ++d)
        for (int c = 1; c <= Corde; ++c) {
            auto faccia = std::make_unique<Image>(
                board, "ImgF" + std::to_string(d) + std::to_string(c), TwipsRect{});
            faccia->Visible = false;
            facce[static_cast<std::size_t>((d - 1) * Corde + c)] = std::move(faccia);
        }
    return facce;
}

void Form3::Form_Load() {
    NascondiPulsanti();
    const Cuore& gioco = Gioco();
    for (std::int16_t d = 1; d <= gioco.NumGiocatori; ++d) {
        const PictureRef avatar = LoadPicture(AvatarMini(*gioco.giocatore(d)));
        ImgPlayers[d - 1].Picture = avatar;
        LabelScore[d - 1].Caption = "0";
        for (std::int16_t c = 1; c <= gioco.NumColonne; ++c) {
            Image& faccia = *ImgFacce[static_cast<std::size_t>(FaceImg(d, c))];
            faccia.Picture = avatar;
            faccia.Visible = false;
        }
    }
    PartitaAvviata = false;
}

void Form3::Form_Activate() {
    if (PartitaAvviata) return;
    PartitaAvviata = true;
    GiocaPartita();
}

void Form3::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii != Esc) return;
    // The draw pauses while the quit dialog is open, and goes on where it stopped after
    // "Annulla"; after "Menu Principale" it stays stopped and the match closes the board.
    const bool estrazioneInCorso = TimerFreccia.Enabled;
    TimerFreccia.Enabled = false;
    modulo_.ApriDialogQuit();
    if (estrazioneInCorso && !modulo_.TornaMenu) TimerFreccia.Enabled = true;
}

void Form3::Adatta(Label& label, const TextFont& progetto) {
    TextFont font = progetto;
    font.size = PuntiCheStanno(progetto.size, TwipsToPixels(label.Width), [&](int px) {
        TextFont prova = progetto;
        prova.size = px * 3.0 / 4.0;
        return TextWidth(app().fonts().get(prova), label.Caption.get());
    });
    label.Font = font;
}

void Form3::ScriviBanner(const std::string& testo) {
    for (Label* banner : {&Label1, &Label2}) {
        banner->Caption = testo;
        Adatta(*banner, FontBanner);
    }
}

void Form3::ScriviPunteggio(const Player& p) {
    Label& score = LabelScore[p.Turno - 1];
    score.Caption = std::to_string(p.Score);
    Adatta(score, FontPunteggio);
}

void Form3::ScriviNome(const Player& p) {
    LabelNome.Caption = p.Nome;
    Adatta(LabelNome, FontNome);
}

std::int16_t Form3::FaceImg(std::int16_t giocatore, std::int16_t colonna) const {
    return IndiceFaccia(giocatore, colonna, Gioco().NumGiocatori, Gioco().NumColonne);
}

bool Form3::ShowFace(std::int16_t giocatore, std::int16_t colonna, std::int16_t posizione,
                     bool Show) {
    const Cuore& gioco = Gioco();
    std::vector<FacciaSullaCorda> altre;
    for (std::int16_t b = 1; b <= gioco.NumGiocatori; ++b) {
        if (b == giocatore) continue;
        const std::int16_t slot = FaceImg(b, colonna);
        if (slot < 1) continue;
        const Image& f = *ImgFacce[static_cast<std::size_t>(slot)];
        altre.push_back({f.Visible, f.Left, f.Top});
    }
    const int Y = modulo_.Faccine->Top(posizione);
    const auto X = PostoFaccia(modulo_.Faccine->Left(colonna), Y, altre);
    if (!X) return false;
    const std::int16_t propria = FaceImg(giocatore, colonna);
    if (Show && propria >= 1) {
        Image& faccia = *ImgFacce[static_cast<std::size_t>(propria)];
        faccia.Move(*X, Y);
        faccia.Visible = true;
    }
    return true;
}

void Form3::SegnaBandiera(std::int16_t giocatore, std::int16_t colonna) {
    if (giocatore < 1 || giocatore > ImgPlayers.Count()) return;
    const Image& avatar = ImgPlayers[giocatore - 1];
    const PostoBandierina posto = PostoSegnaBandiera(
        avatar.Left, avatar.Top, BandiereConquistate(Attivo(), Gioco().NumColonne));
    for (std::size_t k = 1; k < ImgBandiere.size(); ++k) {
        if (ImgBandiere[k]) continue;
        Image& segno = AddImage("Imgb" + std::to_string(k));
        segno.Picture = LoadPicture("Immagini/triangolo" + std::to_string(colonna) + ".gif");
        segno.Move(posto.Left, posto.Top);
        ImgBandiere[k] = &segno;
        return;
    }
}

void Form3::MostraPulsanti() {
    ImgStop.Picture = ImgList1.ListImages(StopNormale);
    ImgQuirzo.Picture = ImgList1.ListImages(QuirzoNormale);
    ImgStop.Visible = true;
    ImgQuirzo.Visible = true;
}

void Form3::NascondiPulsanti() {
    ImgStop.Visible = false;
    ImgQuirzo.Visible = false;
}

// A click counts only while the match waits for the choice: a button still on the board
// afterwards (until the next turn hides it) must not replay its sound or light the node again.
void Form3::ImgStop_Click() {
    if (Scelta != -1) return;
    Scelta = 0;
    TimerFreccia.Enabled = false;
    ImgFlashNodo.Visible = true;
    app().doEvents();
    app().sound().play("stop.wav", SoundMode::Wait);
}

void Form3::ImgQuirzo_Click() {
    if (Scelta != -1) return;
    Scelta = 1;
    TimerFreccia.Enabled = false;
    ImgFlashNodo.Visible = true;
    app().doEvents();
    app().sound().play("quirzo.wav", SoundMode::Wait);
}

void Form3::ImgStop_MouseMove() {
    ImgStop.Picture = ImgList1.ListImages(StopAcceso);
    ImgQuirzo.Picture = ImgList1.ListImages(QuirzoNormale);
}

void Form3::ImgQuirzo_MouseMove() {
    ImgQuirzo.Picture = ImgList1.ListImages(QuirzoAcceso);
    ImgStop.Picture = ImgList1.ListImages(StopNormale);
}

void Form3::ApriDomanda() {
    Dialog d(modulo_);
    app().showModal(d);
}

void Form3::ApriRiepilogo() {
    DialogRiepilogo d(modulo_);
    app().showModal(d);
}

void Form3::ApriTopTen() {
    DialogTopTen d(modulo_);
    app().showModal(d);
}

Cuore& Form3::Gioco() const {
    return *modulo_.Gioco;
}

Player& Form3::Attivo() const {
    return *Gioco().ActivePlayer();
}

} // namespace quirzo
