// The match played on the board: round summaries, one turn per player and round, and in a
// turn the chain of questions that ends with STOP, a wrong answer or a conquered flag.
#include "board/Form3.h"

#include "board/PostiTabellone.h"

#include "shell/GameModule.h"

#include "platform/Sound.h"
#include "ui/App.h"

#include <cstdio>
#include <string>

namespace quirzo {

namespace {
constexpr Colour Bianco = Rgb(255, 255, 255);
constexpr Colour Verde = Rgb(0, 255, 0);
constexpr Colour Rosso = Rgb(255, 0, 0);
constexpr Colour VerdePunti = Rgb(0, 192, 0);
constexpr std::int16_t RoundsPerBandiere = 99;
/// The highest face place of a rope; six players' faces always fit at or below it.
constexpr std::int16_t UltimoPostoFaccia = 10;

std::int16_t Somma(std::int16_t a, int b) {
    return static_cast<std::int16_t>(a + b);
}

/// The points text: "+3", "+30". Written with snprintf because GCC 12 at -O3 gives a false
/// restrict warning on a literal joined to a string.
std::string PiuPunti(int punti) {
    char testo[16];
    std::snprintf(testo, sizeof testo, "+%d", punti);
    return testo;
}
} // namespace

void Form3::GiocaPartita() {
    Cuore& gioco = Gioco();
    // 1. The match starts at round 1.
    gioco.Round = 1;
    do {
        // 2. Round caption.
        LabelRound.Caption = DidascaliaRound(gioco.rounds, gioco.Round, gioco.NumBandiere);
        // 3. The standings before the round; the main menu may be asked for there.
        ApriRiepilogo();
        if (modulo_.TornaMenu) {
            modulo_.TornaMenu = false;
            Unload();
            return;
        }
        // 4. One turn per player, the one who conquers a flag playing again.
        do {
            if (!GiocaTurno()) return;
        } while (gioco.NextGiocatore());
        // 5. End of the round.
        app().doEvents();
        modulo_.Attendi(1000);
    } while (gioco.NextRound());

    // 6. The final ranking, then the top ten unless the main menu was asked for.
    ApriRiepilogo();
    if (modulo_.TornaMenu) {
        PartitaAvviata = false;
        modulo_.TornaMenu = false;
        Unload();
        return;
    }
    ApriTopTen();
    PartitaAvviata = false;
    Unload();
}

bool Form3::GiocaTurno() {
    Player& p = Attivo();
    ImgGiocando.Picture = LoadPicture("Immagini/Avatars/" + p.Avatar + "mini.gif");
    ScriviNome(p);
    app().doEvents();

    bool FineTurno = false;
    if (p.StartTurno) {
        NascondiPulsanti();
        EstraiCorda();
        app().runUntil([this] { return !TimerFreccia.Enabled; });
        if (modulo_.TornaMenu) {
            TimerFreccia.Enabled = false;
            modulo_.TornaMenu = false;
            Unload();
            return false;
        }
    }
    // With every flag in hand there is no rope left to climb: the turn passes.
    if (BandiereConquistate(p, Gioco().NumColonne) == Gioco().NumColonne) return true;

    do {
        Attivo().Risposta = -1;
        ApriDomanda();
        // A question closed with no answer recorded is asked again.
        switch (Attivo().Risposta) {
        case 1:
            RispostaGiusta(FineTurno);
            break;
        case 0:
            RispostaSbagliata(FineTurno);
            break;
        default:
            break;
        }
    } while (!FineTurno);
    return true;
}

void Form3::RispostaGiusta(bool& FineTurno) {
    Player& p = Attivo();
    const std::int16_t colonna = p.colonna();
    const std::int16_t PosRaggiunta = p.AddTmpColonna();

    // The first right answer of a turn scores nothing.
    if (p.StartTurno) {
        p.StartTurno = false;
    } else {
        const std::int16_t punti = Gioco().Punteggio(colonna);
        p.Score = Somma(p.Score, punti);
        ScriviPunteggio(p);
        Label& score = LabelScore[p.Turno - 1];
        score.ForeColor = Verde;
        Label3.Caption = PiuPunti(punti);
        Label4.Caption = Label3.Caption.get();
        Label3.Visible = true;
        Label4.Visible = true;
        app().doEvents();
        app().sound().play("cash.wav", SoundMode::Wait);
        modulo_.Attendi(200);
        score.ForeColor = Bianco;
        Label3.Visible = false;
        Label4.Visible = false;
        app().doEvents();
    }

    if (PosRaggiunta == PosBandiera) {
        BandieraConquistata();
        FineTurno = true;
        return;
    }

    // A node was climbed: it blinks while the player chooses, if his face may stand there.
    ImgFlashNodo.Move(modulo_.Nodi->Left(colonna), modulo_.Nodi->Top(p.PosTmpColonna()));
    TimerFlashNodo.Enabled = true;
    if (ShowFace(p.Turno, colonna, p.PosTmpColonna(), false)) {
        MostraPulsanti();
        Scelta = -1;
        app().runUntil([this] { return Scelta != -1; });
    } else {
        // Both places of the node are taken: no stopping here, the next question follows.
        NascondiPulsanti();
        for (int i = 0; i < 25; ++i) {
            app().doEvents();
            app().sleep(100);
        }
        FermaFlashNodo();
        Scelta = 1;
    }

    if (Scelta != 0) {
        FineTurno = false;
        return;
    }
    p.StopColonna();
    FermaFlashNodo();
    FineTurno = true;
    ShowFace(p.Turno, colonna, p.PosColonna(colonna), true);
}

void Form3::BandieraConquistata() {
    Cuore& gioco = Gioco();
    Player& p = Attivo();
    const std::int16_t colonna = p.colonna();

    // The face goes to the first free place at or above the flag.
    std::int16_t PosFaccia = PosFacciaBandiera(colonna);
    while (!ShowFace(p.Turno, colonna, PosFaccia, true) && PosFaccia < UltimoPostoFaccia)
        ++PosFaccia;
    app().doEvents();

    p.nFlags = Somma(p.nFlags, 1);
    const std::int16_t punti = gioco.PuntiBandiera(colonna);
    p.Score = Somma(p.Score, punti);
    ScriviPunteggio(p);
    SegnaBandiera(p.Turno, colonna);

    ScriviBanner("BANDiERA!");
    Label1.Visible = true;
    Label2.Visible = true;
    NascondiPulsanti();
    Label3.Caption = PiuPunti(punti);
    Label4.Caption = Label3.Caption.get();
    Label3.Visible = true;
    Label4.Visible = true;
    app().doEvents();
    app().sound().play("ApplausiBandiera.wav", SoundMode::Wait);
    for (Label* l : {&Label1, &Label2, &Label3, &Label4})
        l->Visible = false;
    app().doEvents();

    p.StartTurno = true;
    FermaFlashNodo();
    // In a match for flags, reaching the target makes this round the last one.
    if (gioco.rounds == RoundsPerBandiere &&
        BandiereConquistate(p, gioco.NumColonne) == gioco.NumBandiere)
        gioco.Round = gioco.rounds;
    // The same player comes back for a new turn with a new draw.
    gioco.Turno = Somma(gioco.Turno, -1);
}

void Form3::RispostaSbagliata(bool& FineTurno) {
    NascondiPulsanti();
    Player& p = Attivo();
    p.Score = Somma(p.Score, -1);
    ScriviPunteggio(p);
    Label& score = LabelScore[p.Turno - 1];
    score.ForeColor = Rosso;
    Label4.ForeColor = Rosso;
    Label3.Caption = "1";
    Label4.Caption = "1";
    Label3.Visible = true;
    Label4.Visible = true;
    app().doEvents();
    app().sound().play("cash.wav", SoundMode::Wait);
    modulo_.Attendi(200);

    score.ForeColor = Bianco;
    Label3.Visible = false;
    Label4.ForeColor = VerdePunti;
    Label4.Visible = false;
    app().doEvents();

    p.WrongRisposta();
    FermaFlashNodo();
    FineTurno = true;
    app().doEvents();
}

void Form3::FermaFlashNodo() {
    TimerFlashNodo.Enabled = false;
    ImgFlashNodo.Visible = false;
}

} // namespace quirzo
