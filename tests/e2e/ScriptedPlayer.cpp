/*
 * Plays the game from the outside as a person would, one look at the screen per tick of virtual
 * time. `parti` notes the start and schedules the first tick, and each tick schedules the next
 * before calling `guarda`. `guarda` picks a handler by the dynamic type of the screen taking
 * input, and that handler returns the input events for the tick. Flags kept across ticks carry
 * decisions from one screen to the next: `esc` stores the button that `allaScelta` clicks in the
 * quit dialog, and `uscitaFatta_` makes a planned exit happen once. Every random choice comes from
 * an mt19937 seeded with `piano.seme`, so the same plan replays the same way.
 */
#include "ScriptedPlayer.h"

#include "board/Form3.h"
#include "menu/Form1.h"
#include "question_screen/Dialog.h"
#include "results/DialogRiepilogo.h"
#include "results/DialogTopTen.h"
#include "setup/DialogNomi.h"
#include "setup/DialogOpzioni.h"
#include "shell/Dialog1.h"
#include "shell/DialogIstruzioni.h"
#include "shell/DialogQuit.h"
#include "shell/DialogSplash.h"
#include "shell/GameModule.h"
#include "ui/App.h"

#include <stdexcept>

namespace quirzo::testing {

namespace {
// Character codes sent through `keyPress`, 27 for Esc and 8 for Backspace.
constexpr int Esc = 27;
constexpr int Backspace = 8;
// The caption `Label4` of the options screen is compared with this text, letter case included, to
// tell whether a match for flags is selected.
constexpr const char* TestoBandiere = "BANDiERE";
} // namespace

// Indexed by seat minus one in `aiNomi`, so seats 1 to 6 have a name, and `at` throws for any
// other seat.
const std::vector<std::string> ScriptedPlayer::Nomi{"Anna",      "Nicolò", "D'Artagnan",
                                                    "Zoë Rossi", "Bruno",  "Carla"};

// Throws on a hidden control so that a script clicking something that isn't there fails loudly
// instead of sending a click to nothing. The move comes before the press so the pointer is over
// the control when the button goes down.
std::vector<InputEvent> Clicca(const Control& control) {
    if (!control.Visible) throw std::runtime_error(control.fullName() + " is hidden");
    const SDL_Point c = App::centreOf(control);
    using K = InputEvent::Kind;
    return {InputEvent::mouse(K::MouseMove, c.x, c.y), InputEvent::mouse(K::MouseDown, c.x, c.y),
            InputEvent::mouse(K::MouseUp, c.x, c.y)};
}

// `rng_` is seeded from the plan, so two players built with the same `seme` make the same random
// choices on the same screens.
ScriptedPlayer::ScriptedPlayer(App& app, ScriptedEventSource& events, GameModule& modulo,
                               Piano piano, Millis passo)
    : app_(app), events_(events), modulo_(modulo), piano_(piano), passo_(passo), rng_(piano.seme) {}

// `inizio_` is read before the first tick is scheduled, so `limite` counts from this call.
void ScriptedPlayer::parti() {
    inizio_ = app_.clock().now();
    prossimo();
}

// With the default `limite` of 12*60*60*1000 = 43,200,000 ms, a tick after more than twelve
// virtual hours throws instead of looking at the screen.
void ScriptedPlayer::prossimo() {
    events_.add(passo_, [this] {
        if (app_.clock().now() - inizio_ > limite)
            throw std::runtime_error("the game is still running after " + std::to_string(limite) +
                                     " ms of virtual time");
        // The next tick is queued before `guarda` runs, so the ticks go on even when a tick
        // returns no input.
        prossimo();
        return guarda();
    });
}

// Only records the choice; `allaScelta` reads it when the quit dialog opened by this Esc becomes
// the input screen.
std::vector<InputEvent> ScriptedPlayer::esc(const char* scelta) {
    sceltaQuit_ = scelta;
    return {InputEvent::keyPress(Esc)};
}

// `uscitaFatta_` is set first so that the handlers checking it never plan a second exit. The hook
// runs before the Esc is returned, while the match it inspects is still in progress.
std::vector<InputEvent> ScriptedPlayer::esci(const char* scelta) {
    uscitaFatta_ = true;
    if (allUscita) allUscita();
    return esc(scelta);
}

// A tick with no input screen sends nothing and simply waits for the next tick.
std::vector<InputEvent> ScriptedPlayer::guarda() {
    Screen* s = app_.inputScreen();
    if (!s) return {};
    // Any screen other than a question clears the flag, so the next question that comes up is
    // decided exactly once.
    if (!dynamic_cast<Dialog*>(s)) domandaDecisa_ = false;
    if (auto* d = dynamic_cast<DialogSplash*>(s)) return Clicca(d->Command1);
    if (auto* d = dynamic_cast<DialogIstruzioni*>(s)) return Clicca(d->Command1);
    if (auto* d = dynamic_cast<DialogQuit*>(s)) return allaScelta(*d);
    if (auto* d = dynamic_cast<Form1*>(s)) return alMenu(*d);
    if (auto* d = dynamic_cast<DialogOpzioni*>(s)) return alleOpzioni(*d);
    if (auto* d = dynamic_cast<DialogNomi*>(s)) return aiNomi(*d);
    if (auto* d = dynamic_cast<Form3*>(s)) return alTabellone(*d);
    if (auto* d = dynamic_cast<Dialog*>(s)) return allaDomanda(*d);
    if (auto* d = dynamic_cast<DialogRiepilogo*>(s)) return alRiepilogo(*d);
    // The names are collected only the first time the top ten is seen, and empty captions (unused
    // places) are skipped.
    if (auto* d = dynamic_cast<DialogTopTen*>(s)) {
        if (!topTenVisto)
            for (const auto& nome : d->LblNome)
                if (!nome->Caption.get().empty()) nomiInTopTen.push_back(nome->Caption.get());
        topTenVisto = true;
        return Clicca(d->Image1);
    }
    if (auto* d = dynamic_cast<Dialog1*>(s)) {
        avvisoVisto = true;
        return Clicca(d->OKButton);
    }
    // An unrecognised screen stops the run instead of letting ticks pass without input until
    // `limite`.
    throw std::runtime_error("a screen the players do not know: " + s->name());
}

// The first return to the menu after a planned exit starts the replay: `tabelloneLasciato` keeps
// whether the board was reached, and `partitaIniziata` is cleared so the menu is not left again at
// once. A later return with `partitaIniziata` set means the match is over, so Esc with "LabelQuit"
// leaves the game. `opzioniFatte_` stays set, so a replay goes straight to the player count.
std::vector<InputEvent> ScriptedPlayer::alMenu(Form1& menu) {
    if (uscitaFatta_ && !rigiocata) {
        menuDiNuovo = true;
        rigiocata = true;
        tabelloneLasciato = tabelloneVisto;
        partitaIniziata = false;
    } else if (partitaIniziata) {
        menuDiNuovo = true;
        return esc("LabelQuit");
    }
    if (!opzioniFatte_) return Clicca(menu.ImgOpzioni);
    // One click per tick and a fresh read on the next tick: with caption 2 and a plan for 4
    // players, `ImgDX` is clicked on two ticks, then `ImgStart`.
    const int contati = std::stoi(menu.LblNumPlayers.Caption.get());
    if (contati < piano_.giocatori) return Clicca(menu.ImgDX);
    if (contati > piano_.giocatori) return Clicca(menu.ImgSX);
    return Clicca(menu.ImgStart);
}

// Settings are brought to the plan one at a time and one click per tick: time first, then mode,
// then number. The captions are read again on each tick, so the size of each click's step never
// has to be known. `Image5` is clicked only once all three match.
std::vector<InputEvent> ScriptedPlayer::alleOpzioni(DialogOpzioni& opzioni) {
    const int tempo = std::stoi(opzioni.Label5.Caption.get());
    if (tempo < piano_.tempo) return Clicca(opzioni.Image2);
    if (tempo > piano_.tempo) return Clicca(opzioni.Image1);
    // `Image6` is clicked only when the mode shown differs from the planned one.
    if ((opzioni.Label4.Caption.get() == TestoBandiere) != piano_.perBandiere)
        return Clicca(opzioni.Image6);
    const int numero = std::stoi(opzioni.Label6.Caption.get());
    if (numero < piano_.numero) return Clicca(opzioni.Image4);
    if (numero > piano_.numero) return Clicca(opzioni.Image3);
    opzioniFatte_ = true;
    return Clicca(opzioni.Image5);
}

// The seat being named is read from the caption `LblNum`. `MenuAiNomi` leaves from the second
// seat, and only before any exit has been made.
std::vector<InputEvent> ScriptedPlayer::aiNomi(DialogNomi& nomi) {
    const int seat = std::stoi(nomi.LblNum.Caption.get());
    if (piano_.uscita == Uscita::MenuAiNomi && seat == 2 && !uscitaFatta_)
        return esci("LabelRestart");
    const std::string& nome = Nomi.at(static_cast<std::size_t>(seat - 1));
    const std::string scritto = nomi.Text1.Text.get();
    // The OK on the last seat is what marks the match as started for `alMenu` and for the test.
    if (scritto == nome) {
        if (seat == piano_.giocatori) partitaIniziata = true;
        return Clicca(nomi.LblOK);
    }
    // The seat's proposed name goes at the first letter; anything else is rubbed out first.
    std::vector<InputEvent> input;
    // Any text other than the default "Giocatore N" gets one Backspace for each byte of the string
    // before the name is typed.
    if (scritto != "Giocatore " + std::to_string(seat))
        input.assign(scritto.size(), InputEvent::keyPress(Backspace));
    input.push_back(InputEvent::typed(nome));
    return input;
}

// `TimerFreccia` being enabled is taken to mean a rope draw is running. Planned exits from the
// board happen only in a draw of round 2 and only once.
std::vector<InputEvent> ScriptedPlayer::alTabellone(Form3& board) {
    tabelloneVisto = true;
    const bool estrazione = board.TimerFreccia.Enabled;
    if (estrazione && modulo_.Gioco->Round == 2 && !uscitaFatta_) {
        if (piano_.uscita == Uscita::MenuAllEstrazione) return esci("LabelRestart");
        if (piano_.uscita == Uscita::EsciDalGioco) return esci("LabelQuit");
    }
    // The first draw seen gets an Esc answered with "LabelAnnulla"; `annullaProvato_` keeps it to
    // that once.
    if (estrazione && !annullaProvato_) {
        annullaProvato_ = true;
        return esc("LabelAnnulla");
    }
    // A choice is pending when STOP and QUIRZO are both visible and show images 1 and 3 of
    // `ImgList1`. With `stop` = 0.35, STOP is clicked with probability 0.35 and QUIRZO otherwise.
    const bool sceltaInAttesa = board.ImgStop.Visible && board.ImgQuirzo.Visible &&
                                board.ImgStop.Picture.get() == board.ImgList1.ListImages(1) &&
                                board.ImgQuirzo.Picture.get() == board.ImgList1.ListImages(3);
    if (sceltaInAttesa) return Clicca(caso(piano_.stop) ? board.ImgStop : board.ImgQuirzo);
    // After the Jolly the open ropes' arrows stand alone on the board; a click on an arrow
    // at any other time is ignored by the board.
    if (!estrazione && !board.ImgJolly.Visible && !board.ImgFrecciaON.Visible) {
        // The open ropes are picked among uniformly: with arrows 1 and 3 visible, `aperte` is {1,
        // 3} and `tra(0, 1)` chooses between them.
        std::vector<int> aperte;
        for (int i = 0; i < 5; ++i)
            if (board.ImgFreccia[i].Visible) aperte.push_back(i);
        if (!aperte.empty())
            return Clicca(board.ImgFreccia[aperte[static_cast<std::size_t>(
                tra(0, static_cast<int>(aperte.size()) - 1))]]);
    }
    // Any other board state gets no input, and the next tick looks again.
    return {};
}

// `domande` counts every question decided, including those left to time out. Sending nothing lets
// the answer timer expire.
std::vector<InputEvent> ScriptedPlayer::allaDomanda(Dialog& domanda) {
    if (domandaDecisa_) return {};
    domandaDecisa_ = true;
    ++domande;
    if (caso(piano_.silenzi)) return {};
    const Cuore& gioco = *modulo_.Gioco;
    const int n = gioco.nAnswers(gioco.ActivePlayer()->colonna());
    const int giusta = modulo_.Quiz->PosizioneRisposta;
    // A wrong answer adds an offset of 1 to n-1 modulo n, so it never lands on the right knot:
    // with n = 4, `giusta` = 2 and offset 3, the knot is (2+3)%4 = 1.
    const int nodo = caso(piano_.giuste) ? giusta : (giusta + tra(1, n - 1)) % n;
    return Clicca(domanda.ImgNodo[nodo]);
}

// `FinePartita` tells the final ranking apart from a round summary. `MenuAlRiepilogo` leaves from
// the summary shown while `Round` is 2.
std::vector<InputEvent> ScriptedPlayer::alRiepilogo(DialogRiepilogo& riepilogo) {
    const bool finale = modulo_.Gioco->FinePartita;
    if (finale) {
        classificaVista = true;
        if (piano_.uscita == Uscita::MenuAllaClassifica && !uscitaFatta_)
            return esci("LabelRestart");
    } else if (piano_.uscita == Uscita::MenuAlRiepilogo && modulo_.Gioco->Round == 2 &&
               !uscitaFatta_) {
        return esci("LabelRestart");
    }
    // Without an exit, the banner `Image1` moves the game on.
    return Clicca(riepilogo.Image1);
}

// The stored choice is used once and reset to "LabelAnnulla", so any quit dialog not opened
// through `esc` gets cancelled.
std::vector<InputEvent> ScriptedPlayer::allaScelta(DialogQuit& quit) {
    const std::string scelta = sceltaQuit_;
    sceltaQuit_ = "LabelAnnulla";
    if (scelta == "LabelRestart") return Clicca(quit.LabelRestart);
    if (scelta == "LabelQuit") return Clicca(quit.LabelQuit);
    return Clicca(quit.LabelAnnulla);
}

} // namespace quirzo::testing
