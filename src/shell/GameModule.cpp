#include "shell/GameModule.h"

#include "shell/DialogQuit.h"

#include "platform/Display.h"
#include "platform/Sound.h"
#include "questions/Schema.h"
#include "questions/Settings.h"
#include "questions/UserBank.h"
#include "ui/App.h"
#include "ui/ExitGame.h"

namespace quirzo {

GameModule::GameModule(App& app) : app_(app) {}

GameModule::~GameModule() = default;

void GameModule::Initialize() {
    PrimoAvvio = true;
    Schermo = std::make_unique<ScreenXY>(app_.display());
    app_.doEvents();
    Schermo->CambiaRisoluzione(Display::CanvasWidth, Display::CanvasHeight);
    app_.doEvents();
    OpzTempo = 30;
    OpzRounds = 6;
}

void GameModule::Load(const std::filesystem::path& programFolder) {
    Quiz = std::make_unique<CQuiz>();
    Gioco = std::make_unique<Cuore>();
    Nodi = std::make_unique<GfxNodi>();
    Faccine = std::make_unique<GfxFaccine>();
    const auto settings = ProgramSettings::Load(programFolder / ProgramSettings::kFileName);
    auto bank = programFolder / schema::kFileName;
    // An installed game keeps the bank and its records in the player's own data folder.
    if (UsesUserFolder(programFolder))
        bank = PrepareUserBank(bank, UserDataFolder(), settings.databasePassword).file;
    Quiz->ApriConnessione({bank, settings.databasePassword});
    MostraTaskbar(false);
}

bool GameModule::Attendi(std::int16_t milliseconds) {
    return app_.Attendi(milliseconds);
}

void GameModule::MostraTaskbar(bool show) {
    if (show)
        app_.display().leaveGameDisplay();
    else
        app_.display().enterGameDisplay();
}

void GameModule::ApriDialogQuit() {
    TornaMenu = false;
    DialogQuit dialog(*this);
    app_.showModal(dialog);
}

void GameModule::EsciDalGioco() {
    app_.sound().stop();
    if (Schermo) Schermo->CambiaRisoluzione(Schermo->OldX, Schermo->OldY);
    MostraTaskbar(true);
    app_.doEvents();
    throw ExitGame{};
}

} // namespace quirzo
