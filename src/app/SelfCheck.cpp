#include "SelfCheck.h"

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

#include "platform/Display.h"
#include "platform/Fonts.h"
#include "platform/MissingFile.h"
#include "platform/Pictures.h"
#include "platform/ScriptedEventSource.h"
#include "platform/SdlSystem.h"
#include "platform/Sound.h"
#include "platform/VirtualClock.h"
#include "questions/Database.h"
#include "questions/DatabaseError.h"
#include "questions/Schema.h"
#include "questions/Settings.h"
#include "questions/UserBank.h"
#include "ui/App.h"
#include "ui/Painter.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace quirzo {

namespace fs = std::filesystem;

const std::vector<std::string>& GameSounds() {
    static const std::vector<std::string> files{
        "intro.wav",     "alert.wav", "applausi.wav", "ApplausiBandiera.wav",
        "cash.wav",      "error.wav", "haha.wav",     "quirzo.wav",
        "riepilogo.wav", "stop.wav",  "tick.wav",     "wc.wav"};
    return files;
}

namespace {

/// Collects the problems, one line each. A cause already told (a missing picture, which
/// also stops every screen that shows it) is told once.
class Problems {
public:
    explicit Problems(std::ostream& out) : out_(out) {}
    void add(const std::string& what, const std::string& cause) {
        if (!causes_.insert(cause).second) return;
        out_ << "quirzo --check: " << what << ": " << cause << "\n";
        ++count_;
    }
    /// Runs @p step, noting what it throws as a problem of @p what.
    void attempt(const std::string& what, const std::function<void()>& step) {
        try {
            step();
        } catch (const DatabaseError& e) {
            add(what, e.English());
        } catch (const std::exception& e) {
            add(what, e.what());
        }
    }
    int count() const { return count_; }

private:
    std::ostream& out_;
    std::set<std::string> causes_;
    int count_ = 0;
};

void CheckBank(const fs::path& bank, const std::string& password, Problems& problems) {
    problems.attempt("question bank " + bank.string(), [&] {
        Database database;
        database.Open({bank, password, std::chrono::seconds(5), true});
        schema::Check(database);
        if (database.QueryInteger(SqlStatement("select count(*) from TabDomande")) == 0)
            throw std::runtime_error("it holds no questions");
    });
}

void CheckBanks(const fs::path& folder, Problems& problems) {
    std::optional<ProgramSettings> settings;
    problems.attempt("settings file", [&] {
        settings = ProgramSettings::Load(folder / ProgramSettings::kFileName);
    });
    if (!settings) return;
    CheckBank(folder / schema::kFileName, settings->databasePassword, problems);
    // An installed game plays on the player's own copy, made at its first start.
    if (UsesUserFolder(folder)) {
        const fs::path user = UserDataFolder();
        std::error_code ignored;
        if (!user.empty() && fs::exists(user / schema::kFileName, ignored))
            CheckBank(user / schema::kFileName, settings->databasePassword, problems);
    }
}

void CheckSounds(const fs::path& folder, Problems& problems) {
    for (const auto& name : GameSounds()) {
        const fs::path file = folder / "suoni" / name;
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
            problems.add("sound " + file.string(), SDL_GetError());
            continue;
        }
        SDL_FreeWAV(buffer);
    }
}

void CheckFonts(Fonts& fonts, Problems& problems) {
    for (const char* face : {"Eight Track", "Arial", "Arial Black", "Tahoma", "MS Sans Serif"})
        for (const bool bold : {false, true})
            problems.attempt(std::string("font \"") + face + (bold ? "\" bold" : "\""), [&] {
                fonts.get(TextFont{face, 12, bold, false});
            });
}

/// Makes each screen as it opens and draws it into an off-screen canvas.
void CheckScreens(App& app, Display& display, Fonts& fonts, Problems& problems) {
    GameModule modulo(app);
    modulo.Gioco = std::make_unique<Cuore>();
    modulo.Gioco->CreaPartita(6, 6, 5, 30);
    modulo.Nodi = std::make_unique<GfxNodi>();
    modulo.Faccine = std::make_unique<GfxFaccine>();
    Painter painter(display.renderer(), fonts);
    const auto draw = [&](const char* name, const std::function<std::unique_ptr<Screen>()>& make) {
        problems.attempt(std::string("screen ") + name, [&] {
            const auto screen = make();
            display.capture([&] { screen->draw(painter); });
        });
    };
    draw("Form1", [&] { return std::make_unique<Form1>(modulo); });
    draw("DialogSplash", [&] { return std::make_unique<DialogSplash>(modulo); });
    draw("DialogIstruzioni", [&] { return std::make_unique<DialogIstruzioni>(modulo); });
    draw("DialogOpzioni", [&] { return std::make_unique<DialogOpzioni>(modulo); });
    draw("DialogNomi", [&] { return std::make_unique<DialogNomi>(modulo); });
    draw("Form3", [&] { return std::make_unique<Form3>(modulo); });
    draw("Dialog", [&] { return std::make_unique<Dialog>(modulo); });
    draw("DialogRiepilogo", [&] { return std::make_unique<DialogRiepilogo>(modulo); });
    draw("DialogTopTen", [&] { return std::make_unique<DialogTopTen>(modulo); });
    draw("DialogQuit", [&] { return std::make_unique<DialogQuit>(modulo); });
    draw("Dialog1", [&] { return std::make_unique<Dialog1>(modulo); });
}

} // namespace

int SelfCheck(const fs::path& programFolder, std::ostream& out, std::ostream& errors) {
    Problems problems(errors);
    CheckBanks(programFolder, problems);
    // Off screen: the check never opens a window on the desktop nor plays a sound, whatever
    // drivers the environment asks for.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    problems.attempt("display", [&] {
        SdlSystem sdl;
        Display display(Display::Options{true});
        VirtualClock clock;
        ScriptedEventSource events(clock);
        Sound sound(clock, programFolder / "suoni");
        Pictures pictures(display.renderer(), programFolder);
        Fonts fonts(programFolder / "fonts");
        App app({display, clock, events, sound, pictures, fonts});

        CheckSounds(programFolder, problems);
        CheckFonts(fonts, problems);
        for (const auto& name : GamePictures())
            problems.attempt("picture", [&] { pictures.load(name); });
        CheckScreens(app, display, fonts, problems);
    });
    if (problems.count() == 0) {
        out << "quirzo --check: all is well in " << programFolder.string() << "\n";
        return 0;
    }
    out << "quirzo --check: " << problems.count()
        << (problems.count() == 1 ? " problem" : " problems") << " found in "
        << programFolder.string() << "\n";
    return 1;
}

} // namespace quirzo
