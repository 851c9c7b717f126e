/*
 * Sets up the question-screen fixture: pictures and sounds of fixed sizes written to the test
 * folder, a bank built from the test's own rows, a one-player match, and a CQuiz whose random
 * numbers come from the draws queue. Through that queue a test chooses which question comes up and
 * which slot gets the right answer.
 */
#include "QuestionScreenFixture.h"

#include "BankFile.h"
#include "questions/Schema.h"

#include <algorithm>

namespace quirzo::testing {

namespace {
constexpr const char* Password = "pantofola"; // the one TestPlatform writes
} // namespace

bank::QuestionRow Domanda(std::int64_t id, std::int64_t answers, std::int64_t difficolta,
                          std::int64_t tipo) {
    bank::QuestionRow row;
    row.idDomanda = id;
    row.Categoria = "Storia";
    row.Difficolta = difficolta;
    row.TipologiaDomanda = tipo;
    row.Num_Risposte = answers;
    row.Domanda = "domanda " + std::to_string(id);
    row.RispostaGiusta = "giusta " + std::to_string(id);
    // Risposte always has ten entries: the first answers-1 are wrong answers and the rest are
    // empty. With answers 3 that gives sbagliata <id>.1, sbagliata <id>.2 and eight blanks.
    for (std::int64_t j = 1; j <= 10; ++j)
        row.Risposte.push_back(
            j < answers ? "sbagliata " + std::to_string(id) + "." + std::to_string(j) : "");
    return row;
}

QuestionScreenTest::QuestionScreenTest() {
    p.writePicture("Immagini/Schermi/sfondo_domanda.jpg", 1024, 768);
    p.writePicture("Immagini/Schermi/nodo.png", 82, 76);
    p.writePicture("Immagini/Schermi/nodo_on.png", 82, 76);
    p.writePicture("Immagini/Schermi/pollice.png", 395, 396);
    p.writePicture("Immagini/Schermi/divieto.png", 394, 392);
    p.writePicture("Immagini/Avatars/7mini.gif", 57, 49);
    // These lengths are what the tests compare the screen's sleeps against.
    p.writeSound("applausi.wav", ApplausiMs);
    p.writeSound("error.wav", ErroreMs);
    p.writeSound("wc.wav", TempoScadutoMs);
    p.writeSound("tick.wav", 60);
    p.writeSound("alert.wav", 60);
}

void QuestionScreenTest::Bank(const std::vector<bank::QuestionRow>& rows) {
    p.writeQuestionBank();
    bank::BuildBank(p.folder / schema::kFileName, Password, rows);
    modulo.Initialize();
    modulo.Load(p.folder);
    // The same bank, with draws the test chooses.
    modulo.Quiz.reset();
    modulo.Quiz = std::make_unique<CQuiz>([this] {
        // Once the queued draws run out, every draw is 0.0.
        if (draws.empty()) return 0.0;
        const double r = draws.front();
        draws.pop_front();
        return r;
    });
    modulo.Quiz->ApriConnessione({p.folder / schema::kFileName, Password});
}

Player& QuestionScreenTest::Match(std::int16_t colonna, std::int16_t tempo) {
    modulo.Gioco->CreaPartita(1, 6, 5, tempo);
    auto anna = std::make_unique<Player>();
    anna->CreaGiocatore("Anna", 1, "7");
    anna->colonna(colonna);
    anna->Risposta = -1;
    // The reference is taken before the move empties anna, and from then on the game owns the
    // player.
    Player& player = *anna;
    modulo.Gioco->giocatore(1, std::move(anna));
    return player;
}

void QuestionScreenTest::RightAnswerAt(int slot, int n) {
    // The first draw, 0.0, takes the first matching question. The second is the midpoint of the
    // slot's share of [0,1); for example, slot 2 of 3 gives 2.5/3 ≈ 0.833.
    draws = {0.0, (slot + 0.5) / n};
}

Dialog* QuestionScreenTest::dialog() const {
    return dynamic_cast<Dialog*>(p.app.topScreen());
}

long QuestionScreenTest::count(const std::string& request) const {
    const auto& asked = p.sound.requests();
    // Counts only requests that match the whole string exactly.
    return std::count(asked.begin(), asked.end(), request);
}

} // namespace quirzo::testing
