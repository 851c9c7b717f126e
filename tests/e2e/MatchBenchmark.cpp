// How long a whole match takes in fast-forward: the menu, the options, six names, nine
// rounds of six players on the real screens and bank, the final ranking and the top ten, on
// the virtual clock. Prints wall and processor time (the machine may be shared) with what was
// played; it measures and never fails on a figure. Frames are not painted (a headless
// fast-forward), unless --paint is given.
//   match_benchmark [matches=3] [--paint]
#include "GameRoom.h"
#include "ScriptedPlayer.h"

#include "ui/App.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

using namespace quirzo::testing;

int main(int argc, char** argv) {
    int matches = 3;
    bool paint = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--paint")
            paint = true;
        else
            matches = std::max(1, std::atoi(argv[i]));
    }
    std::cout << "6 players, 9 rounds, 30 s to answer, from the main menu to the top ten, frames "
              << (paint ? "painted" : "not painted") << "\n"
              << "match |  wall ms |   cpu ms | virtual min | questions | frames\n";
    std::vector<double> walls;
    for (int m = 1; m <= matches; ++m) {
        GameRoom room(static_cast<std::uint32_t>(1000 + m));
        room.p.app.paintFrames = paint;
        ScriptedPlayer players(room.p.app, room.p.events, room.modulo,
                               {6, false, 9, 30, Uscita::Nessuna, static_cast<std::uint32_t>(m)});
        players.parti();
        const auto start = room.p.clock.now();
        const auto wall0 = std::chrono::steady_clock::now();
        const std::clock_t cpu0 = std::clock();
        const bool ended = room.play();
        const double cpu = 1000.0 * static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0)
                .count();
        if (!ended || !players.topTenVisto) {
            std::cerr << "match " << m << " did not reach the top ten\n";
            return 1;
        }
        walls.push_back(wall);
        std::cout << std::setw(5) << m << " | " << std::setw(8) << std::fixed
                  << std::setprecision(0) << wall << " | " << std::setw(8) << cpu << " | "
                  << std::setw(11) << std::setprecision(1)
                  << static_cast<double>(room.p.clock.now() - start) / 60000.0 << " | "
                  << std::setw(9) << players.domande << " | " << room.p.app.framesDrawn() << "\n";
    }
    std::sort(walls.begin(), walls.end());
    std::cout << "median wall ms: " << std::setprecision(0) << walls[walls.size() / 2] << "\n";
    return 0;
}
