/*
 * Sets up the shared state for the results-screen tests. The constructor copies the built
 * program's pictures into the test folder and writes a summary sound and a question bank. It then
 * initializes and loads the game module, so `modulo` is ready before any test body runs. `partita`
 * seats players on the module's game and `finePartita` drives that game through its last round.
 * `registra` stores records through the module's quiz. `registrati` and `rifiutaNome` open the
 * bank file with a connection of their own, so they read or change the same file the module uses.
 */
#include "ResultsFixture.h"

#include "questions/Database.h"
#include "questions/Schema.h"
#include "questions/Settings.h"

#include <memory>

namespace quirzo::testing {

namespace {

// Opens the bank file in folder with the password read from the settings file in that same folder.
// Each call returns a new `Database` object, separate from the one the module holds.
Database apri(const std::filesystem::path& folder) {
    Database db;
    db.Open({folder / schema::kFileName,
             ProgramSettings::Load(folder / ProgramSettings::kFileName).databasePassword});
    return db;
}

} // namespace

ResultsFixture::ResultsFixture() {
    // Copies recursively and overwrites existing files, so the screens draw the build's real
    // artwork.
    std::filesystem::copy(std::filesystem::path(QUIRZO_PROGRAM_DIR) / "Immagini",
                          p.folder / "Immagini",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    // The sound and the bank are written before `Initialize` and `Load`, so both are in the folder
    // when the module reads it.
    p.writeSound("riepilogo.wav", 2000);
    p.writeQuestionBank();
    modulo.Initialize();
    modulo.Load(p.folder);
}

void ResultsFixture::partita(const std::vector<Giocatore>& giocatori, int rounds, int bandiere,
                             int round) {
    Cuore& gioco = *modulo.Gioco;
    // Counts are narrowed to `std::int16_t`, the width of the game's fields.
    gioco.CreaPartita(static_cast<std::int16_t>(giocatori.size()),
                      static_cast<std::int16_t>(rounds), static_cast<std::int16_t>(bandiere), 30);
    for (std::size_t i = 0; i < giocatori.size(); ++i) {
        // Seats are numbered from 1, so `giocatori[0]` sits in seat 1.
        const auto seat = static_cast<std::int16_t>(i + 1);
        auto player = std::make_unique<Player>();
        player->CreaGiocatore(giocatori[i].nome, seat, giocatori[i].avatar);
        player->Score = static_cast<std::int16_t>(giocatori[i].score);
        player->nFlags = static_cast<std::int16_t>(giocatori[i].flags);
        // The game takes ownership of each player through the moved `unique_ptr`.
        gioco.giocatore(seat, std::move(player));
    }
    // Set after the players are seated, so the match stands at the requested round.
    gioco.Round = static_cast<std::int16_t>(round);
}

void ResultsFixture::finePartita() {
    Cuore& gioco = *modulo.Gioco;
    // With `Round` at the last round and `Turno` at 1, `NextRound` finds no round left. It must
    // return false and set `FinePartita`. An `ASSERT` here returns only from this helper, so the
    // calling test keeps running after a failure.
    gioco.Round = gioco.rounds;
    gioco.Turno = 1;
    ASSERT_FALSE(gioco.NextRound());
    ASSERT_TRUE(gioco.FinePartita);
}

std::vector<Record> ResultsFixture::registrati() const {
    Database db = apri(p.folder);
    std::vector<Record> righe;
    // `ORDER BY rowid` gives the records in the order they were inserted. Every column is read as
    // text, so numbers come back as strings.
    for (auto rs = db.Query(SqlStatement("SELECT nome, score, flags, rounds FROM TopTen "
                                         "ORDER BY rowid"));
         !rs.Eof(); rs.MoveNext())
        righe.push_back({rs.Text("nome"), rs.Text("score"), rs.Text("flags"), rs.Text("rounds")});
    return righe;
}

void ResultsFixture::rifiutaNome(const std::string& nome) const {
    Database db = apri(p.folder);
    // The trigger aborts any insert into `TopTen` whose `nome` equals the given name. It stays in
    // the bank file, so the module's later saves of that name fail.
    db.Execute(SqlStatement("CREATE TRIGGER Rifiuta BEFORE INSERT ON TopTen WHEN NEW.nome = '" +
                            nome + "' BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
}

void ResultsFixture::registra(const std::string& nome, int score, int flags, int rounds) {
    // Saves through the module's `Quiz`, the same call the game uses to store a record.
    modulo.Quiz->WriteTopTen(nome, static_cast<std::int16_t>(score),
                             static_cast<std::int16_t>(flags), static_cast<std::int16_t>(rounds));
}

std::filesystem::path ResultsFixture::cartellaScatti() {
    // The folder is created on demand, so screenshots can be written into a fresh build tree.
    std::filesystem::path shots = QUIRZO_SCREENSHOT_DIR;
    std::filesystem::create_directories(shots);
    return shots;
}

} // namespace quirzo::testing
