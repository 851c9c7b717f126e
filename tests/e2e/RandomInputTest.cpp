// Input with no sense in it over every screen of the game, on the virtual clock: the game
// must take it without crashing, hanging or leaking (the sanitizer build checks the last).
// Each run starts on one screen, as the game opens it, and lasts until its share of events
// is spent or the game ends ("Esci dal Gioco", the notice, the window closed); the screens
// take turns as starting points until every event is spent.
//
// QUIRZO_RANDOM_EVENTS sets the number of events (10,000 by default), QUIRZO_RANDOM_SEED the
// seed of the first run.
#include "RandomInput.h"
#include "GameRoom.h"

#include "board/Form3.h"
#include "menu/Form1.h"
#include "question_screen/Dialog.h"
#include "results/DialogRiepilogo.h"
#include "results/DialogTopTen.h"
#include "setup/DialogNomi.h"
#include "setup/DialogOpzioni.h"
#include "shell/Dialog1.h"
#include "shell/DialogIstruzioni.h"
#include "shell/DialogSplash.h"
#include "ui/ExitGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace quirzo::testing {
namespace {

/// Thrown from the input when the run has spent its events or its virtual time.
struct FineRun {};

/// Clicks on the credits' links must not start the desktop's browser or mail program: while
/// this lives, the program that opens them cannot be found.
class SenzaDesktop {
public:
    SenzaDesktop() {
        if (const char* path = std::getenv("PATH")) path_ = path;
        setenv("PATH", "/nonexistent", 1);
    }
    ~SenzaDesktop() { setenv("PATH", path_.c_str(), 1); }
    SenzaDesktop(const SenzaDesktop&) = delete;
    SenzaDesktop& operator=(const SenzaDesktop&) = delete;

private:
    std::string path_;
};

long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

/// A match of @p n players with their names and avatars, as the names screen leaves it.
void CreaPartita(GameModule& modulo, std::int16_t n) {
    modulo.Gioco->CreaPartita(n, 3, 5, 15);
    for (std::int16_t i = 1; i <= n; ++i) {
        auto p = std::make_unique<Player>();
        p->CreaGiocatore("Giocatore" + std::to_string(i), i, std::to_string(i));
        modulo.Gioco->giocatore(i, std::move(p));
    }
}

template <class S> void Mostra(GameModule& modulo) {
    S screen(modulo);
    modulo.app().showModal(screen);
}

/// The screens a run may start on, each opened with the match it needs.
const std::map<std::string, std::function<void(GameModule&, std::int16_t)>>& Inizi() {
    static const std::map<std::string, std::function<void(GameModule&, std::int16_t)>> inizi{
        {"Form1", [](GameModule& m, std::int16_t) { Mostra<Form1>(m); }},
        {"DialogSplash", [](GameModule& m, std::int16_t) { Mostra<DialogSplash>(m); }},
        {"DialogIstruzioni", [](GameModule& m, std::int16_t) { Mostra<DialogIstruzioni>(m); }},
        {"DialogOpzioni", [](GameModule& m, std::int16_t) { Mostra<DialogOpzioni>(m); }},
        {"DialogNomi",
         [](GameModule& m, std::int16_t n) {
             m.Gioco->CreaPartita(n, 3, 5, 15);
             Mostra<DialogNomi>(m);
         }},
        {"Form3",
         [](GameModule& m, std::int16_t n) {
             CreaPartita(m, n);
             Mostra<Form3>(m);
         }},
        {"Dialog",
         [](GameModule& m, std::int16_t n) {
             CreaPartita(m, n);
             m.Gioco->ActivePlayer()->colonna(static_cast<std::int16_t>(1 + n % 5));
             Mostra<Dialog>(m);
         }},
        {"DialogRiepilogo",
         [](GameModule& m, std::int16_t n) {
             CreaPartita(m, n);
             m.Gioco->Round = 3;
             m.Gioco->FinePartita = n % 2 == 0; // the final ranking, or the last round's summary
             Mostra<DialogRiepilogo>(m);
         }},
        {"DialogTopTen", [](GameModule& m, std::int16_t) { Mostra<DialogTopTen>(m); }},
        {"DialogQuit", [](GameModule& m, std::int16_t) { m.ApriDialogQuit(); }},
        {"Dialog1", [](GameModule& m, std::int16_t) { Mostra<Dialog1>(m); }},
    };
    return inizi;
}

/// One run from @p inizio; returns the events it sent and adds the screens it saw.
long Giro(const std::string& inizio, std::uint32_t seme, long eventi,
          std::set<std::string>& visti) {
    GameRoom room(seme);
    room.modulo.PrimoAvvio = inizio == "Form1";
    RandomInput input(room.p.app, seme);
    const Millis fine = room.p.clock.now() + static_cast<Millis>(eventi) * 1000;
    long inviati = 0;
    std::function<void()> prossimo = [&] {
        room.p.events.add(input.delay(), [&] {
            if (inviati >= eventi || room.p.clock.now() > fine) throw FineRun{};
            if (Screen* s = room.p.app.inputScreen()) visti.insert(s->name());
            auto e = input.next();
            inviati += static_cast<long>(e.size());
            prossimo();
            return e;
        });
    };
    prossimo();
    const auto n = static_cast<std::int16_t>(1 + seme % 6);
    try {
        Inizi().at(inizio)(room.modulo, n);
    } catch (const ExitGame&) {
    } catch (const FineRun&) {
    }
    return inviati;
}

TEST(RandomInput, EveryScreenTakesItWithoutFault) {
    const long eventi = FromEnvironment("QUIRZO_RANDOM_EVENTS", 10000);
    auto seme = static_cast<std::uint32_t>(FromEnvironment("QUIRZO_RANDOM_SEED", 20261212));
    const long perRun = std::max(200L, eventi / static_cast<long>(Inizi().size()));
    const SenzaDesktop senzaDesktop;
    std::set<std::string> visti;
    long inviati = 0;
    auto inizio = Inizi().begin();
    while (inviati < eventi) {
        SCOPED_TRACE("run from " + inizio->first + " with seed " + std::to_string(seme));
        inviati += Giro(inizio->first, seme++, std::min(perRun, eventi - inviati), visti);
        if (++inizio == Inizi().end()) inizio = Inizi().begin();
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Every screen was in front while input came.
    for (const auto& [screen, apri] : Inizi())
        EXPECT_TRUE(visti.count(screen)) << screen << " never got any input";
    EXPECT_TRUE(visti.count("DialogQuit"));
}

} // namespace
} // namespace quirzo::testing
