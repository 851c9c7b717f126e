#pragma once

#include "TestPlatform.h"

#include "board/Form3.h"
#include "shell/GameModule.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quirzo::testing {

/// The board with the screens it opens scripted in place: each question takes the next
/// outcome of `risposte` (1 right, 0 wrong, -1 closed with none), or of `rispondi` once those
/// have run out; each summary runs `alRiepilogo`, which may ask for the main menu as the
/// summary's quit dialog does.
class TabelloneDiProva : public Form3 {
public:
    using Form3::Form3;

    std::deque<std::int16_t> risposte;
    std::function<std::int16_t()> rispondi;
    std::function<void()> alRiepilogo;
    std::function<void()> allaDomanda;

    int domande = 0;
    int riepiloghi = 0;
    int topTen = 0;

protected:
    void ApriDomanda() override;
    void ApriRiepilogo() override;
    void ApriTopTen() override;
};

/// Someone in front of the screen who looks at it every `passo` ms of virtual time and answers
/// what he sees with input (`guarda`). He stops looking once the board has closed, and calls
/// it a hang when the board is still open after `limite` ms.
class Osservatore {
public:
    Osservatore(TestPlatform& p, Screen& board, Millis passo);

    std::function<std::vector<InputEvent>()> guarda;
    Millis limite = 4 * 60 * 60 * 1000;

    void parti();

    /// Input that clicks @p control at its centre.
    static std::vector<InputEvent> clicca(const Control& control);

private:
    void prossimo();

    TestPlatform& p_;
    Screen& board_;
    Millis passo_;
    Millis inizio_ = 0;
};

/// A program folder with the game's real pictures, a module with a match of named players
/// whose rope draws come from `estrazioni` (1..5 a rope, 6 the Jolly), and the board.
class Tavolo {
public:
    Tavolo();

    /// Creates the match: @p giocatori players "Anna", "Bruno", ... with avatars 1, 2, ...
    void CreaPartita(std::int16_t giocatori, std::int16_t rounds, std::int16_t bandiere);
    Player& giocatore(std::int16_t n) { return *modulo.Gioco->giocatore(n); }
    /// Puts player @p n's banked position on rope @p colonna (100: the flag is his).
    void Banca(std::int16_t n, std::int16_t colonna, std::int16_t posizione);

    /// The sounds asked for so far that played @p name ("cash.wav").
    int suoni(const std::string& name) const;
    int beeps() const;

    TestPlatform p;
    GameModule modulo{p.app};
    std::deque<std::int16_t> estrazioni;
    /// Called for a draw when `estrazioni` has run out.
    std::function<std::int16_t()> estrai;
};

/// A player at the board who answers what it asks of him: he clicks STOP ('s') or QUIRZO' ('q')
/// when the buttons have just come up, and picks a rope when the draw offers the choice, taking
/// each from his list or, once that has run out, from his function. He also notes the frame
/// of the draw on screen at each beep ("1" to "5" an arrow, "J" the Jolly), looking at each
/// frame the board draws and at each of his looks.
class Giocatore {
public:
    Giocatore(Tavolo& t, TabelloneDiProva& board, Millis passo = 10);

    std::deque<char> scelte;
    std::function<char()> scegli;
    std::deque<std::int16_t> corde;
    /// The rope to pick among @p aperte, the ropes whose arrows are offered.
    std::function<std::int16_t(const std::vector<std::int16_t>& aperte)> pesca;
    /// Looked at first, at every look; input it gives is sent and nothing else is done.
    std::function<std::vector<InputEvent>()> prima;

    /// Called at each frame drawn, after the draw's frame has been noted.
    std::function<void()> disegnato;

    std::vector<std::string> fotogrammi;
    /// Virtual time of each frame, as first seen.
    std::vector<Millis> istanti;

    void parti() { occhio_.parti(); }
    /// The choice buttons stand freshly shown: the board waits for STOP or QUIRZO'.
    bool sceltaInAttesa() const;
    /// The ropes whose arrows the draw offers to pick from; empty outside that choice.
    std::vector<std::int16_t> cordeOfferte();

private:
    std::vector<InputEvent> guarda();
    void annota();

    Tavolo& t_;
    TabelloneDiProva& board_;
    Osservatore occhio_;
    int beepVisti_ = 0;
    int risateViste_ = 0;
    bool dopoRisata_ = false;
};

/// The names of the test players, in turn order.
extern const std::vector<std::string> Nomi;

} // namespace quirzo::testing
