#include "question_screen/Dialog.h"

#include "question_screen/DisponiRisposte.h"
#include "question_screen/ShrinkToFit.h"
#include "shell/Dialog1.h"
#include "shell/GameModule.h"

#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "ui/App.h"
#include "ui/TextLayout.h"

#include <optional>

namespace quirzo {

namespace {
constexpr Colour Grigio = Rgb(224, 224, 224);
constexpr Colour Bianco = Rgb(255, 255, 255);
constexpr Colour Nero = Rgb(0, 0, 0);
const TextFont FontNome{"Arial Black", 15.75};
/// A name too wide for the name tab is drawn smaller, down to this size, never cut.
constexpr double PuntiNomeMinimi = 9;

/// Below this many seconds left the timer sounds the alarm instead of the tick.
constexpr int SecondiAllarme = 5;
} // namespace

Dialog::Dialog(GameModule& modulo) : Screen(modulo.app(), "Dialog"), modulo_(modulo) {
    Picture = LoadPicture("Immagini/Schermi/sfondo_domanda.jpg");

    Label2.Font = FontNome;
    Label2.ForeColor = Nero;
    Label2.Align = Alignment::Center;
    Label2.Transparent = true;
    Label2.WordWrap = false;

    Label1.Font = FontOf(question_text::Label1);
    Label1.ForeColor = SystemColour::HighlightText;
    Label1.Transparent = true;

    const PictureRef nodo = LoadPicture("Immagini/Schermi/nodo.png");
    for (auto& knot : ImgNodo) {
        knot->Picture = nodo;
        knot->Visible = false;
    }
    ImgNodoON.Picture = LoadPicture("Immagini/Schermi/nodo_on.png");
    ImgNodoON.Visible = false;

    for (auto& answer : Risposta) {
        answer->Font = FontOf(question_text::Risposta);
        answer->ForeColor = Grigio;
        answer->Transparent = true;
    }

    Image2.Picture = LoadPicture("Immagini/Schermi/pollice.png");
    Image2.Visible = false;
    Image1.Picture = LoadPicture("Immagini/Schermi/divieto.png");
    Image1.Visible = false;

    ImgNodo.onMouseMove([this](int i) { ImgNodo_MouseMove(i); });
    ImgNodoON.Click = [this] { ImgNodoON_Click(); };
    TimerTimeBar.Tick = [this] { TimerTimeBar_Timer(); };
}

Player& Dialog::giocatore() const {
    return *modulo_.Gioco->ActivePlayer();
}

void Dialog::Form_Load() {
    // The player's time counts from here, before the draw.
    TimerTimeBar.Enabled = true;
    Image1.Visible = false;
    Image2.Visible = false;
    for (auto& knot : ImgNodo)
        knot->Visible = true;
    TimeBar.Max = modulo_.Gioco->TimeRisposta;
    TimeBar.Value = modulo_.Gioco->TimeRisposta;

    Player& g = giocatore();
    nRisposte_ = modulo_.Gioco->nAnswers(g.colonna());
    DisponiRisposte(nRisposte_);

    // The four-answer ropes are worth most and never ask an easy question.
    const auto n = static_cast<std::int16_t>(nRisposte_);
    CQuiz& quiz = *modulo_.Quiz;
    quiz.EstraiDomandaShuffle(n, "", static_cast<std::int16_t>(n == 4 ? 2 : 1), 3, 1, std::nullopt);
    Label1.Caption = quiz.Domanda;
    if (Label1.Caption->empty()) {
        // The notice ends the program. The screen is still loading under it, so the answer
        // timer stops: no tick sounds over the notice and no time-out closing this screen.
        TimerTimeBar.Enabled = false;
        Dialog1 notice(modulo_);
        app().showModal(notice);
        Unload(); // not reached: the notice never returns; if it did, no outcome
        return;
    }
    for (int i = 0; i < nRisposte_; ++i)
        Risposta[i].Caption = quiz.Risposta(static_cast<std::int16_t>(i));

    ImgGiocando.Picture = LoadPicture("Immagini/Avatars/" + g.Avatar + "mini.gif");
    Label2.Caption = g.Nome;
    TextFont font = FontNome;
    font.size = ShrinkToFit(FontNome.size, PuntiNomeMinimi, TwipsToPixels(Label2.Width),
                            [&](double points) {
                                return TextWidth(app().fonts().get({font.face, points}), g.Nome);
                            });
    Label2.Font = font;
}

void Dialog::DisponiRisposte(int n) {
    for (auto& answer : Risposta)
        answer->Visible = false;
    const auto posti = PostiNodi(n);
    for (int i = 0; i < 4; ++i) {
        const PostoNodo& posto = posti[static_cast<std::size_t>(i)];
        ImgNodo[i].Visible = posto.Visible;
        if (!posto.Visible) continue;
        ImgNodo[i].Move(posto.Left, posto.Top);
        const TwipsRect box = PostoRisposta(posto);
        Risposta[i].Move(box.Left, box.Top, box.Width, box.Height);
        Risposta[i].Visible = true;
    }
}

void Dialog::ImgNodo_MouseMove(int Index) {
    if (risolta_) return;
    for (int i = 0; i < nRisposte_; ++i) {
        ImgNodo[i].Visible = true;
        Risposta[i].ForeColor = Grigio;
    }
    ImgNodo[Index].Visible = false;
    ImgNodoON.Move(ImgNodo[Index].Left, ImgNodo[Index].Top);
    ImgNodoON.Visible = true;
    Risposta[Index].ForeColor = Bianco;
    RispostaScelta = static_cast<std::int16_t>(Index);
}

void Dialog::ImgNodoON_Click() {
    // Clicks that came during the feedback are handled after it; the first one decided.
    if (risolta_) return;
    risolta_ = true;
    TimerTimeBar.Enabled = false;

    const bool giusta = RispostaScelta == modulo_.Quiz->PosizioneRisposta;
    giocatore().Risposta = giusta ? 1 : 0;
    (giusta ? Image2 : Image1).Visible = true;
    app().doEvents();
    app().sound().play(giusta ? "applausi.wav" : "error.wav", SoundMode::Wait);
    app().sleep(giusta ? 1000 : 2000);
    app().doEvents();
    Unload();
}

void Dialog::TimerTimeBar_Timer() {
    if (risolta_) return;
    if (TimeBar.Value > 0) {
        TimeBar.Value -= 1;
        app().sound().play(TimeBar.Value >= SecondiAllarme ? "tick.wav" : "alert.wav",
                           SoundMode::Async);
        return;
    }
    risolta_ = true;
    TimerTimeBar.Enabled = false;
    giocatore().Risposta = 0;
    app().sound().play("wc.wav", SoundMode::Wait);
    Unload();
}

} // namespace quirzo
