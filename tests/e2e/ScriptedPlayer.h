#pragma once

#include "platform/InputEvent.h"
#include "platform/ScriptedEventSource.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace quirzo {
class App;
class Control;
class Dialog;
class DialogNomi;
class DialogOpzioni;
class DialogQuit;
class DialogRiepilogo;
class Form1;
class Form3;
class GameModule;
} // namespace quirzo

namespace quirzo::testing {

/// Where the players leave a match before its end. After "Menu Principale" they start the
/// same match again from the menu and play it to the top ten.
enum class Uscita {
    Nessuna,            ///< the match is played to the top ten
    MenuAiNomi,         ///< "Menu Principale" from the names screen, at the second seat
    MenuAlRiepilogo,    ///< "Menu Principale" from the summary before round 2
    MenuAllEstrazione,  ///< "Menu Principale" during the first rope draw of round 2
    MenuAllaClassifica, ///< "Menu Principale" from the final ranking
    EsciDalGioco,       ///< "Esci dal Gioco" during the first rope draw of round 2
};

/// What the players set up at the menu and how they play.
struct Piano {
    int giocatori = 2;
    bool perBandiere = false; ///< a match for flags, else by rounds
    int numero = 3;           ///< rounds (3 to 9), or flags to conquer (1 to 3)
    int tempo = 30;           ///< seconds to answer, 15 to 60 in steps of 5
    Uscita uscita = Uscita::Nessuna;
    std::uint32_t seme = 1; ///< seeds the players' choices
    double giuste = 0.75;   ///< share of questions answered right
    double silenzi = 0.03;  ///< share of questions left to time out
    double stop = 0.35;     ///< share of climbs banked with STOP
};

/// People in front of the game from the main menu to the main menu again. Every `passo` ms of
/// virtual time they look at the screen in front and answer it as players would: the
/// credits' OK, the options set to the plan, the number of players, the names typed in, STOP
/// or QUIRZO' after a climb, a rope picked after the Jolly, the knot of the right answer (or
/// of a wrong one, or none until the time runs out), the summaries' banner. Once the match is
/// over (or left as planned) and the menu is back, they leave the game with "Esci dal Gioco".
/// Esc with "Annulla" is tried once during a draw, the match carrying on as if untouched.
///
/// They call it a hang when the game is still running after `limite` ms of virtual time.
class ScriptedPlayer {
public:
    ScriptedPlayer(App& app, ScriptedEventSource& events, GameModule& modulo, Piano piano,
                   Millis passo = 50);

    /// The names typed for the seats, in seat order (accents and an apostrophe among them).
    static const std::vector<std::string> Nomi;

    Millis limite = 12 * 60 * 60 * 1000;
    /// Called as the players leave the match as planned, before the key that leaves it.
    std::function<void()> allUscita;

    void parti();

    // What was seen, for the test's checks.
    bool partitaIniziata = false; ///< the start was clicked with the names all typed
    bool tabelloneVisto = false;
    bool classificaVista = false;
    bool topTenVisto = false;
    std::vector<std::string> nomiInTopTen; ///< the names in the top ten's first list
    bool avvisoVisto = false;              ///< the questions-exhausted notice
    bool menuDiNuovo = false;       ///< the menu came back after the match, or after leaving it
    bool tabelloneLasciato = false; ///< the board was seen before the menu came back after leaving
    bool rigiocata = false;         ///< a second match was started after leaving the first
    int domande = 0;

private:
    void prossimo();
    std::vector<InputEvent> guarda();

    std::vector<InputEvent> alMenu(Form1& menu);
    std::vector<InputEvent> alleOpzioni(DialogOpzioni& opzioni);
    std::vector<InputEvent> aiNomi(DialogNomi& nomi);
    std::vector<InputEvent> alTabellone(Form3& board);
    std::vector<InputEvent> allaDomanda(Dialog& domanda);
    std::vector<InputEvent> alRiepilogo(DialogRiepilogo& riepilogo);
    std::vector<InputEvent> allaScelta(DialogQuit& quit);
    /// Esc, with @p scelta ("LabelAnnulla", "LabelRestart", "LabelQuit") to be clicked in
    /// the quit dialog that comes up.
    std::vector<InputEvent> esc(const char* scelta);
    /// Leaves the match as planned, through @p scelta in the quit dialog.
    std::vector<InputEvent> esci(const char* scelta);
    bool caso(double p) { return std::bernoulli_distribution(p)(rng_); }
    int tra(int da, int a) { return std::uniform_int_distribution<int>(da, a)(rng_); }

    App& app_;
    ScriptedEventSource& events_;
    GameModule& modulo_;
    Piano piano_;
    Millis passo_;
    Millis inizio_ = 0;
    std::mt19937 rng_;

    bool opzioniFatte_ = false;
    bool annullaProvato_ = false;
    bool uscitaFatta_ = false;
    const char* sceltaQuit_ = "LabelAnnulla";
    /// The question in front has been answered, or left to time out.
    bool domandaDecisa_ = false;
};

/// Input that moves onto @p control's centre and clicks it there.
std::vector<InputEvent> Clicca(const Control& control);

} // namespace quirzo::testing
