// Start-up of the game: the check of its files, the game display, the question bank, then
// the main menu, which runs until the player leaves the game.
#include "BoardEntry.h"
#include "SelfCheck.h"
#include "menu/Form1.h"
#include "shell/DialogErrore.h"
#include "shell/GameModule.h"
#include "shell/StartupCheck.h"

#include "platform/Display.h"
#include "platform/MissingFile.h"
#include "platform/ProgramFolder.h"
#include "questions/DatabaseError.h"
#include "ui/App.h"
#include "ui/ExitGame.h"
#include "ui/RealPlatform.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* Usage = "usage: quirzo [--windowed | --check]\n"
                              "  --windowed  play in a 1024 x 768 window instead of full screen\n"
                              "  --check     check the game's files and screens, then exit\n";

int play(quirzo::App& app, const std::filesystem::path& folder,
         const std::vector<std::string>& tabellone) {
    using namespace quirzo;
    GameModule modulo(app);
    // Closing the window by the desktop's own means leaves as "Esci dal Gioco" does.
    app.onQuitRequest = [&modulo] { modulo.EsciDalGioco(); };
    modulo.Initialize();
    modulo.Load(folder);
    if (!tabellone.empty()) {
        ApriTabellone(modulo, tabellone);
        return 0;
    }
    Form1 menu(modulo);
    app.showModal(menu);
    return 0;
}

int run(bool windowed, const std::vector<std::string>& tabellone) {
    using namespace quirzo;
    const auto folder = ProgramFolder();
    RealPlatform platform(folder, Display::Options{windowed});
    App& app = platform.app;
    // Every error is told to the player on the game's display, in Italian, after the
    // screens and the database have been closed by their owners; stderr has it in English.
    try {
        if (const auto files = StartupCheck::Run(folder); !files.allFound()) {
            const bool seen =
                TellThePlayer(app, files.Italian(), files.English(), !files.canStart());
            if (!files.canStart()) return 1;
            if (!seen) return 0;
        }
        return play(app, folder, tabellone);
    } catch (const ExitGame&) {
        return 0;
    } catch (const MissingFile& e) {
        TellThePlayer(app, e.italianMessage(), e.what());
    } catch (const DatabaseError& e) {
        TellThePlayer(app, e.what(), e.English());
    } catch (const std::exception& e) {
        TellThePlayer(app,
                      std::string("Si è verificato un errore e il gioco non può continuare:\n") +
                          e.what(),
                      e.what());
    }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    bool windowed = false;
    std::vector<std::string> tabellone; // hidden: a board of the named players, for testing
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--windowed") {
            windowed = true;
        } else if (arg == "--tabellone") {
            tabellone.assign(argv + i + 1, argv + argc);
            if (const auto errore = quirzo::ErroreNomiTabellone(tabellone)) {
                std::cerr << "quirzo: " << *errore << "\n";
                return 2;
            }
            break;
        } else if (arg == "--check") {
            return quirzo::SelfCheck(quirzo::ProgramFolder(), std::cout, std::cerr);
        } else if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        } else {
            std::cerr << "quirzo: unknown option " << arg << "\n" << Usage;
            return 2;
        }
    }
    // Without a screen (no display, no window) nothing can be shown: the line on stderr is
    // the only report.
    try {
        return run(windowed, tabellone);
    } catch (const std::exception& e) {
        std::cerr << "quirzo: " << e.what() << "\n";
    }
    return 1;
}
