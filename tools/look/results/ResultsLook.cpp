// Shows the results screens in the real program, the way the board opens them in a match of
// the given number of players: the summary at the start of round 3 of 6, the final ranking,
// then the top ten. The banner moves on from each. The records go into a copy of the
// question bank, so the program folder's own top ten is left alone.
//   quirzo_results_look <players, 1 to 6> [--windowed]
// results-under-xvfb.sh runs it under Xvfb and takes the screenshots.
#include "results/DialogRiepilogo.h"
#include "results/DialogTopTen.h"
#include "shell/GameModule.h"

#include "platform/Display.h"
#include "platform/ProgramFolder.h"
#include "questions/Schema.h"
#include "questions/Settings.h"
#include "ui/App.h"
#include "ui/ExitGame.h"
#include "ui/RealPlatform.h"

#include <stdlib.h>

#include <iostream>
#include <memory>
#include <string>

namespace {

using namespace quirzo;

struct Seduto {
    const char* nome;
    std::int16_t score;
    std::int16_t flags;
    const char* avatar;
};

constexpr Seduto Famiglia[] = {{"Nonna Pina", 31, 1, "4"}, {"Luca", 44, 2, "1"},
                               {"Zoë", -2, 0, "9"},        {"Martina", 18, 0, "6"},
                               {"Papà", 44, 1, "11"},      {"Gianfranco", 7, 0, "2"}};

/// A folder of its own holding a copy of the bank and of its settings file.
std::filesystem::path copiaBanca(const std::filesystem::path& folder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quirzo-look-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    const std::filesystem::path copia = pattern;
    for (const char* file : {schema::kFileName, ProgramSettings::kFileName})
        std::filesystem::copy_file(folder / file, copia / file);
    return copia;
}

void mostra(App& app, Screen& screen) {
    std::cout << "showing " << screen.name() << std::endl;
    app.showModal(screen);
}

} // namespace

int main(int argc, char** argv) {
    const int giocatori = argc > 1 ? std::atoi(argv[1]) : 0;
    const bool windowed = argc > 2 && std::string(argv[2]) == "--windowed";
    if (giocatori < 1 || giocatori > 6) {
        std::cerr << "usage: quirzo_results_look <players, 1 to 6> [--windowed]\n";
        return 2;
    }
    std::filesystem::path copia;
    try {
        const auto folder = ProgramFolder();
        copia = copiaBanca(folder);
        RealPlatform platform(folder, Display::Options{windowed});
        App& app = platform.app;
        GameModule modulo(app);
        modulo.Initialize();
        modulo.Load(copia);
        modulo.Quiz->WriteTopTen("Tommaso", 52, 3, 9);
        modulo.Quiz->WriteTopTen("Sofia", 27, 1, 5);
        modulo.Quiz->WriteTopTen("Alessandra", 35, 2, 99);

        Cuore& gioco = *modulo.Gioco;
        gioco.CreaPartita(static_cast<std::int16_t>(giocatori), 6, 5, 30);
        for (std::int16_t i = 1; i <= giocatori; ++i) {
            const Seduto& s = Famiglia[i - 1];
            auto player = std::make_unique<Player>();
            player->CreaGiocatore(s.nome, i, s.avatar);
            player->Score = s.score;
            player->nFlags = s.flags;
            gioco.giocatore(i, std::move(player));
        }
        gioco.Round = 3;
        {
            DialogRiepilogo riepilogo(modulo);
            mostra(app, riepilogo);
        }
        gioco.Round = gioco.rounds;
        gioco.NextRound();
        if (!modulo.TornaMenu) {
            DialogRiepilogo classifica(modulo);
            mostra(app, classifica);
        }
        if (!modulo.TornaMenu) {
            DialogTopTen topTen(modulo);
            mostra(app, topTen);
        }
        std::cout << "done" << std::endl;
    } catch (const ExitGame&) {
    } catch (const std::exception& e) {
        std::cerr << "quirzo_results_look: " << e.what() << "\n";
        std::filesystem::remove_all(copia);
        return 1;
    }
    std::filesystem::remove_all(copia);
    return 0;
}
