// Pictures of the board in play, for the people who look at it: a match of four players is
// played to the moments worth seeing and each is drawn into build/screenshots/Form3_*.png.
// The test fails only when a moment never came.
#include "Tavolo.h"

#include <gtest/gtest.h>

#include <map>

namespace quirzo::testing {
namespace {

TEST(AspettoTest, TheBoardAtTheMomentsOfAMatch) {
    Tavolo t;
    t.CreaPartita(4, 2, 5);
    t.giocatore(1).Nome = "Mariangela";
    t.giocatore(2).Nome = "Giocatore 2";
    t.Banca(3, 1, 3);
    t.Banca(3, 5, 3);
    // Round 1: Mariangela and Giocatore 2 stop on knot 3 of rope 3; Carla takes the flags of
    // ropes 1 and 5 from their top knots and stops on rope 2; Dario picks rope 2 after a
    // Jolly and stops beside her. Round 2: Mariangela climbs rope 4; then three wrong answers.
    t.estrazioni = {3, 3, 1, 5, 2, 6, 4, 5, 3, 1};
    TabelloneDiProva board(t.modulo);
    board.risposte = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    board.alRiepilogo = [&] {
        if (board.riepiloghi != 1) return;
        board.ShowFace(3, 1, 3, true);
        board.ShowFace(3, 5, 3, true);
    };
    Giocatore g(t, board);
    g.scelte = {'q', 'q', 's', 'q', 'q', 's', 'q', 's', 'q', 's', 's'};
    g.corde = {2};

    const std::filesystem::path cartella = QUIRZO_SCREENSHOT_DIR;
    std::filesystem::create_directories(cartella);
    std::map<std::string, std::function<bool()>> momenti{
        {"nome", [&] { return board.Label2.Visible && board.Label2.Caption == "Giocatore 2"; }},
        {"bandiera", [&] { return board.Label2.Visible && board.Label2.Caption == "BANDiERA!"; }},
        {"punti", [&] { return board.Label4.Visible && board.Label4.Caption == "+2"; }},
        {"jolly", [&] { return board.ImgJolly.Visible && !board.TimerFreccia.Enabled; }},
        {"sceltajolly", [&] { return !g.cordeOfferte().empty(); }},
        {"scelta",
         [&] { return board.riepiloghi == 2 && g.sceltaInAttesa() && board.ImgFlashNodo.Visible; }},
    };
    std::set<std::string> presi;
    // The player takes his time at the pick, and in round 2 he waits for the knot to light up
    // before choosing.
    g.prima = [&]() -> std::vector<InputEvent> {
        const bool aspetta =
            (!g.cordeOfferte().empty() && !presi.count("sceltajolly")) ||
            (board.riepiloghi == 2 && g.sceltaInAttesa() && !presi.count("scelta"));
        if (aspetta) return {InputEvent::mouse(InputEvent::Kind::MouseMove, 1000, 700)};
        return {};
    };
    g.disegnato = [&] {
        for (const auto& [nome, adesso] : momenti)
            if (!presi.count(nome) && adesso()) {
                t.p.app.screenshot(cartella / ("Form3_" + nome + ".png"));
                presi.insert(nome);
            }
    };
    g.parti();
    t.p.app.showModal(board);

    for (const auto& [nome, adesso] : momenti)
        EXPECT_TRUE(presi.count(nome)) << nome;
    EXPECT_TRUE(board.risposte.empty() && g.scelte.empty() && g.corde.empty());
}

} // namespace
} // namespace quirzo::testing
