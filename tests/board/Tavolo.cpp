/*
 * A scripted harness for the board screen on the virtual clock. TabelloneDiProva counts the
 * question, summary and top-ten screens the board would open, and takes each answer from a queue
 * or a function. Osservatore re-arms itself on the platform's event queue every `passo` ms and
 * sends whatever `guarda` returns. Tavolo prepares the pictures and the module, and feeds the
 * match's rope draws from `estrazioni`/`estrai`. Giocatore plugs its own look into an Osservatore
 * and into the app's frame callback. It notes the draw's frame at each beep and clicks a choice or
 * a rope when one is waiting. `parti` must be called before the board is shown, or no look is ever
 * scheduled.
 */
#include "Tavolo.h"

#include <algorithm>
#include <stdexcept>

namespace quirzo::testing {

const std::vector<std::string> Nomi{"Anna", "Bruno", "Carla", "Dario", "Elena", "Fabio"};

void TabelloneDiProva::ApriDomanda() {
    ++domande;
    // The hook runs before an outcome is taken, so it can still refill `risposte` or swap
    // `rispondi` for this very question.
    if (allaDomanda) allaDomanda();
    std::int16_t esito = 0;
    // The queue comes first and the function second; with neither, the test fails at once instead
    // of letting the board wait on an answer that never comes.
    if (!risposte.empty()) {
        esito = risposte.front();
        risposte.pop_front();
    } else if (rispondi) {
        esito = rispondi();
    } else {
        throw std::runtime_error("the board asked more questions than scripted");
    }
    // The outcome is stored on the player whose turn it is.
    modulo_.Gioco->ActivePlayer()->Risposta = esito;
}

void TabelloneDiProva::ApriRiepilogo() {
    ++riepiloghi;
    if (alRiepilogo) alRiepilogo();
}

void TabelloneDiProva::ApriTopTen() {
    ++topTen;
}

Osservatore::Osservatore(TestPlatform& p, Screen& board, Millis passo)
    : p_(p), board_(board), passo_(passo) {}

void Osservatore::parti() {
    inizio_ = p_.clock.now();
    prossimo();
}

void Osservatore::prossimo() {
    // Each look queues the next one before it returns, which gives one look every `passo` ms. A
    // look that finds the board closed queues nothing, and the chain stops there.
    p_.events.add(passo_, [this] {
        if (board_.closed()) return std::vector<InputEvent>{};
        // The elapsed time is measured from the moment `parti` was called.
        if (p_.clock.now() - inizio_ > limite)
            throw std::runtime_error("the board is still open after " + std::to_string(limite) +
                                     " ms of virtual time");
        prossimo();
        return guarda ? guarda() : std::vector<InputEvent>{};
    });
}

std::vector<InputEvent> Osservatore::clicca(const Control& control) {
    // A hidden control throws, so a script can never click something the screen is not showing.
    if (!control.Visible) throw std::runtime_error(control.fullName() + " is hidden");
    const SDL_Point c = App::centreOf(control);
    using K = InputEvent::Kind;
    return {InputEvent::mouse(K::MouseMove, c.x, c.y), InputEvent::mouse(K::MouseDown, c.x, c.y),
            InputEvent::mouse(K::MouseUp, c.x, c.y)};
}

Tavolo::Tavolo() {
    // The pictures are copied recursively into the platform's folder, overwriting what is there,
    // so every Tavolo starts from the built game's images.
    std::filesystem::copy(std::filesystem::path(QUIRZO_PROGRAM_DIR) / "Immagini",
                          p.folder / "Immagini",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    modulo.Initialize();
    modulo.Nodi = std::make_unique<GfxNodi>();
    modulo.Faccine = std::make_unique<GfxFaccine>();
}

void Tavolo::CreaPartita(std::int16_t giocatori, std::int16_t rounds, std::int16_t bandiere) {
    modulo.Gioco = std::make_unique<Cuore>([this] {
        std::int16_t esito = 0;
        if (!estrazioni.empty()) {
            esito = estrazioni.front();
            estrazioni.pop_front();
        } else if (estrai) {
            esito = estrai();
        } else {
            throw std::runtime_error("the board drew more ropes than scripted");
        }
        // Maps draw n to the middle of the n-th sixth of [0,1). For example, 1 gives 0.5/6 ≈ 0.083
        // and 6 gives 5.5/6 ≈ 0.917.
        return (esito - 0.5) / 6.0;
    });
    modulo.Gioco->CreaPartita(giocatori, rounds, bandiere, 30);
    for (std::int16_t i = 1; i <= giocatori; ++i) {
        auto pl = std::make_unique<Player>();
        // `Nomi` holds six names, and `at` throws std::out_of_range for a seventh player.
        pl->CreaGiocatore(Nomi.at(static_cast<std::size_t>(i - 1)), i, std::to_string(i));
        modulo.Gioco->giocatore(i, std::move(pl));
    }
}

void Tavolo::Banca(std::int16_t n, std::int16_t colonna, std::int16_t posizione) {
    giocatore(n).Matrice(colonna, 0, posizione);
    // A position at or past `PosBandiera` is written to row 1 of the column as well as to row 0.
    if (posizione >= PosBandiera) giocatore(n).Matrice(colonna, 1, posizione);
}

int Tavolo::suoni(const std::string& name) const {
    const auto& r = p.sound.requests();
    // Only requests that match "play <name> wait" exactly are counted.
    return static_cast<int>(std::count(r.begin(), r.end(), "play " + name + " wait"));
}

int Tavolo::beeps() const {
    const auto& r = p.sound.requests();
    return static_cast<int>(std::count(r.begin(), r.end(), "beep"));
}

} // namespace quirzo::testing

namespace quirzo::testing {

// The counts already requested are taken as seen, so only beeps and laughs after construction
// count. The frame callback is replaced, and it captures `this`, so this object must outlive the
// frames the app presents.
Giocatore::Giocatore(Tavolo& t, TabelloneDiProva& board, Millis passo)
    : t_(t), board_(board), occhio_(t.p, board, passo) {
    beepVisti_ = t.beeps();
    risateViste_ = t.suoni("haha.wav");
    occhio_.guarda = [this] { return guarda(); };
    t.p.app.onFramePresented = [this] {
        annota();
        if (disegnato) disegnato();
    };
}

void Giocatore::annota() {
    // A beep with another screen in front is that screen's (the quit dialog's opening).
    if (t_.p.app.inputScreen() != &board_) beepVisti_ = t_.beeps();
    // One entry per new beep. The arrow test comes after the Jolly test, so a visible arrow wins
    // over the Jolly, and among arrows the highest visible index wins. A new beep means a new
    // frame of the draw, so any pending rope pick lapses.
    for (int b = t_.beeps(); beepVisti_ < b; ++beepVisti_) {
        dopoRisata_ = false;
        std::string f = "?";
        if (board_.ImgJolly.Visible) f = "J";
        for (int i = 0; i < 5; ++i)
            if (board_.ImgFreccia[i].Visible) f = std::to_string(i + 1);
        fotogrammi.push_back(f);
        istanti.push_back(t_.p.clock.now());
    }
}

bool Giocatore::sceltaInAttesa() const {
    // Both buttons must be visible and must show images 1 and 3 of `ImgList1` respectively.
    return board_.ImgStop.Visible && board_.ImgQuirzo.Visible &&
           board_.ImgStop.Picture.get() == board_.ImgList1.ListImages(1) &&
           board_.ImgQuirzo.Picture.get() == board_.ImgList1.ListImages(3);
}

std::vector<std::int16_t> Giocatore::cordeOfferte() {
    // The choice comes after the laugh that ends a draw on the Jolly, until the pick or the
    // next frame of a draw.
    if (const int risate = t_.suoni("haha.wav"); risate > risateViste_) {
        risateViste_ = risate;
        dopoRisata_ = true;
    }
    std::vector<std::int16_t> aperte;
    // While the draw timer runs, or the Jolly or `ImgFrecciaON` shows, nothing can be picked.
    if (!dopoRisata_ || board_.TimerFreccia.Enabled || board_.ImgJolly.Visible ||
        board_.ImgFrecciaON.Visible)
        return aperte;
    for (int i = 0; i < 5; ++i)
        if (board_.ImgFreccia[i].Visible) aperte.push_back(static_cast<std::int16_t>(i + 1));
    return aperte;
}

std::vector<InputEvent> Giocatore::guarda() {
    // Each look does at most one thing, in this order: a `prima` input, then the STOP/QUIRZO'
    // choice, then a rope pick.
    annota();
    if (prima) {
        auto input = prima();
        if (!input.empty()) return input;
    }
    // Input is sent only while the board itself is in front; a dialog on top gets none.
    if (t_.p.app.inputScreen() != &board_) return {};
    if (sceltaInAttesa()) {
        char s = 0;
        if (!scelte.empty()) {
            s = scelte.front();
            scelte.pop_front();
        } else if (scegli) {
            s = scegli();
        } else {
            throw std::runtime_error("the board waits for STOP or QUIRZO' and none is scripted");
        }
        // Only 's' clicks STOP; any other character clicks QUIRZO'.
        return Osservatore::clicca(s == 's' ? static_cast<Control&>(board_.ImgStop)
                                            : static_cast<Control&>(board_.ImgQuirzo));
    }
    if (const auto aperte = cordeOfferte(); !aperte.empty()) {
        std::int16_t corda = 0;
        if (!corde.empty()) {
            corda = corde.front();
            corde.pop_front();
        } else if (pesca) {
            corda = pesca(aperte);
        } else {
            throw std::runtime_error("the draw offers a pick and none is scripted");
        }
        // Cleared so the same offer is not picked again before the next laugh.
        dopoRisata_ = false;
        return Osservatore::clicca(board_.ImgFreccia[corda - 1]);
    }
    return {};
}

} // namespace quirzo::testing
