// The rope draw of the board: the player's name, the arrow running under the ropes and
// slowing down onto the drawn one, and the free pick after a Jolly; and the node blinking.
#include "board/Form3.h"

#include "board/PostiTabellone.h"

#include "shell/GameModule.h"

#include "platform/Sound.h"
#include "ui/App.h"

namespace quirzo {

namespace {
constexpr Millis BannerNome = 2500;
constexpr Millis PausaFinale = 500;
constexpr Millis PausaFreccia = 1000;
constexpr Millis PausaFrecciaAccesa = 1500;
constexpr Millis PausaJolly = 1500;
} // namespace

void Form3::EstraiCorda() {
    Player& p = Attivo();
    ScriviBanner(p.Nome);
    Label1.Visible = true;
    Label2.Visible = true;
    app().doEvents();
    app().sleep(BannerNome);
    Label1.Visible = false;
    Label2.Visible = false;
    app().doEvents();

    freccia_ = Freccia{};
    CordaEstratta = Gioco().EstraiColonna();
    // The Jolly, or a rope whose flag the player already holds, lets him pick a rope.
    if (CordaEstratta == Gioco().NumColonne + 1 || p.ColonnaIsWin(CordaEstratta)) {
        SceltaJolly = true;
    } else {
        p.colonna(CordaEstratta);
        SceltaJolly = false;
    }
    TimerFreccia.Interval = freccia_.Interval;
    TimerFreccia.Enabled = true;
}

void Form3::MostraFreccia(std::int16_t n) {
    app().sound().beep();
    ImgFrecciaON.Visible = false;
    ImgJolly.Visible = n == PostoJolly;
    for (int i = 0; i < ImgFreccia.Count(); ++i)
        ImgFreccia[i].Visible = i == n - 1;
}

void Form3::AccendiFreccia() {
    if (ImgJolly.Visible) return;
    app().sleep(PausaFreccia);
    for (int i = 0; i < ImgFreccia.Count(); ++i) {
        Image& freccia = ImgFreccia[i];
        if (!freccia.Visible) continue;
        freccia.Visible = false;
        ImgFrecciaON.Move(freccia.Left, freccia.Top);
        ImgFrecciaON.Visible = true;
        return;
    }
}

void Form3::MostraScelta() {
    const Player& p = Attivo();
    for (int i = 0; i < ImgFreccia.Count(); ++i)
        ImgFreccia[i].Visible = !p.ColonnaIsWin(static_cast<std::int16_t>(i + 1));
}

void Form3::TimerFreccia_Timer() {
    const TickFreccia tick = AvanzaFreccia(freccia_, CordaEstratta, Gioco().NumColonne);
    if (tick.posto != 0) MostraFreccia(Attivo().ColonnaIsWin(tick.posto) ? PostoJolly : tick.posto);
    TimerFreccia.Interval = freccia_.Interval;
    if (!tick.fine) return;

    TimerFreccia.Enabled = false;
    Refresh();
    app().sleep(PausaFinale);
    if (!SceltaJolly) {
        AccendiFreccia();
        Refresh();
        app().sleep(PausaFrecciaAccesa);
        return;
    }
    app().sleep(PausaJolly);
    app().sound().play("haha.wav", SoundMode::Wait);
    ImgJolly.Visible = false;
    MostraScelta();
    // A player who holds every flag has no rope left to pick: the laugh ends his turn.
    if (BandiereConquistate(Attivo(), Gioco().NumColonne) == Gioco().NumColonne) {
        SceltaJolly = false;
        return;
    }
    // The pick is awaited here, inside the draw's last tick, so the match sees the draw end
    // only once the player has picked; a request for the main menu ends the wait as well.
    sceltaOfferta_ = true;
    app().runUntil([this] { return !SceltaJolly || modulo_.TornaMenu; });
    sceltaOfferta_ = false;
}

void Form3::ImgFreccia_Click(int Index) {
    if (!SceltaJolly || !sceltaOfferta_) return;
    const auto corda = static_cast<std::int16_t>(Index + 1);
    Gioco().Estratto = corda;
    Attivo().colonna(corda);
    SceltaJolly = false;
    for (int i = 0; i < ImgFreccia.Count(); ++i)
        ImgFreccia[i].Visible = false;
    ImgFrecciaON.Move(ImgFreccia[Index].Left, ImgFreccia[Index].Top);
    ImgFrecciaON.Visible = true;
}

void Form3::TimerFlashNodo_Timer() {
    ImgFlashNodo.Visible = !ImgFlashNodo.Visible;
}

void Form3::Refresh() {
    // The frame the player is to see during the pause is drawn even when it did not change.
    app().invalidate();
    app().doEvents();
}

} // namespace quirzo
