#pragma once

#include "board/geometry/GfxFaccine.h"
#include "board/geometry/GfxNodi.h"
#include "engine/Cuore.h"
#include "platform/ScreenXY.h"
#include "questions/CQuiz.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace quirzo {

class App;

/// The game's module: the long-lived objects and the match options that every screen reads
/// and changes, and the small routines they share. There is one for the whole run, made in
/// `main`; screens get it in their constructor and pass nothing else to each other.
///
/// The main menu builds its contents in two steps, in this order:
///   Initialize()  its window initialisation: `PrimoAvvio`, `Schermo`, the game display,
///                 `OpzTempo` 30 and `OpzRounds` 6
///   Load()        its load: `Quiz`, `Gioco`, `Nodi`, `Faccine`, the database, the taskbar
class GameModule {
public:
    explicit GameModule(App& app);
    ~GameModule();
    GameModule(const GameModule&) = delete;
    GameModule& operator=(const GameModule&) = delete;

    App& app() const { return app_; }

    /// The question bank and the records; declared first so the database closes last.
    std::unique_ptr<CQuiz> Quiz;
    std::unique_ptr<Cuore> Gioco;
    std::unique_ptr<ScreenXY> Schermo;
    std::unique_ptr<GfxNodi> Nodi;
    std::unique_ptr<GfxFaccine> Faccine;

    std::int16_t OpzRounds = 0;   ///< 3..9, or 99 for a match played for flags
    std::int16_t OpzBandiere = 0; ///< set by the options screen: 5 by rounds, 1..3 for flags
    std::int16_t OpzTempo = 0;    ///< seconds per answer
    /// Set by the quit dialog's "Menu Principale": the screens that see it close, down to
    /// the main menu, which clears it.
    bool TornaMenu = false;
    /// The credits are still due at the main menu's first activation.
    bool PrimoAvvio = false;

    /// The main menu's window initialisation (see above).
    void Initialize();
    /// The main menu's load (see above). Opens the question bank "ardm.que" of
    /// @p programFolder with the password of the settings file beside it (an installed game
    /// opens its copy in the player's data folder instead, see UserBank.h); throws
    /// DatabaseError, with a message for the player, when it cannot.
    void Load(const std::filesystem::path& programFolder);

    /// Waits @p milliseconds in 100 ms steps while the screens handle their events.
    bool Attendi(std::int16_t milliseconds);
    /// Shows the desktop's taskbar (the desktop given back) or hides it (the game display
    /// covering it). Asking twice for the same is the same as asking once.
    void MostraTaskbar(bool show);
    /// Clears `TornaMenu` and shows the quit dialog modally; returns when it has closed,
    /// unless the player chose to end the game.
    void ApriDialogQuit();
    /// Ends the program at once: stops the sound, gives the desktop back as it was found,
    /// shows the taskbar, lets pending events run and throws `ExitGame`.
    [[noreturn]] void EsciDalGioco();

private:
    App& app_;
};

} // namespace quirzo
