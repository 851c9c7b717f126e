// The board screen: its layout as loaded, the STOP and QUIRZO' pictures under the mouse, Esc
// and the quit dialog around the draw, and the three points where the main menu closes it.
#include "Tavolo.h"

#include "ui/TextLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace quirzo::testing {
namespace {

constexpr Colour Giallo = Rgb(255, 255, 0);
constexpr Colour Bianco = Rgb(255, 255, 255);

Control& Controllo(Screen& s, const std::string& nome) {
    Control* c = s.find(nome);
    if (!c) throw std::runtime_error("no control " + nome);
    return *c;
}

TEST(Form3Layout, ControlsStandAtTheirDesignedPlaces) {
    Tavolo t;
    t.CreaPartita(3, 6, 5);
    TabelloneDiProva board(t.modulo);
    struct Posto {
        const char* nome;
        int left, top, width, height;
    };
    // Images without a stretch take the size of their picture.
    const std::vector<Posto> posti{
        {"LabelTop", 30, 120, 2535, 255},           {"LabelScore(0)", 120, 480, 495, 375},
        {"LabelScore(5)", 120, 4080, 495, 375},     {"ImgPlayers(0)", 600, 360, 855, 735},
        {"ImgPlayers(2)", 600, 1800, 855, 735},     {"LabelRound", 6360, 120, 2535, 375},
        {"LabelNome", 11040, 240, 3255, 495},       {"ImgGiocando", 14400, 120, 855, 735},
        {"ImgStop", 2880, 1080, 3690, 1200},        {"ImgQuirzo", 9000, 1080, 3675, 1200},
        {"Label1", 4320, 1800, 6735, 2055},         {"Label2", 4200, 1680, 6735, 2055},
        {"Label3", 6600, 4440, 2295, 2175},         {"Label4", 6480, 4320, 2295, 2175},
        {"ImgFlashNodo", 0, 0, 480, 390},           {"ImgFreccia(0)", 1080, 10440, 1380, 885},
        {"ImgFreccia(1)", 3960, 10440, 1380, 885},  {"ImgFreccia(2)", 6960, 10440, 1380, 885},
        {"ImgFreccia(3)", 10080, 10440, 1380, 885}, {"ImgFreccia(4)", 12960, 10440, 1380, 885},
        {"ImgFrecciaON", 0, 0, 1380, 885},          {"ImgJolly", 5040, 2760, 5670, 5760},
    };
    board.alRiepilogo = [&] {
        for (const Posto& p : posti) {
            const Control& c = Controllo(board, p.nome);
            EXPECT_EQ(c.Left, p.left) << p.nome;
            EXPECT_EQ(c.Top, p.top) << p.nome;
            EXPECT_EQ(c.Width, p.width) << p.nome;
            EXPECT_EQ(c.Height, p.height) << p.nome;
        }
        t.modulo.TornaMenu = true;
    };
    t.p.app.showModal(board);
}

TEST(Form3Layout, TextsFontsAndColours) {
    Tavolo t;
    t.CreaPartita(2, 6, 5);
    TabelloneDiProva board(t.modulo);
    struct Testo {
        Label& label;
        std::string caption;
        TextFont font;
        Colour colore;
        Alignment align;
    };
    const std::vector<Testo> testi{
        {board.LabelTop, "Score  Giocatori  Bandiere", {"Arial", 9, true}, Giallo, Alignment::Left},
        {board.LabelScore[0], "0", {"Arial", 15.75, true}, Bianco, Alignment::Center},
        {board.LabelScore[2], "", {"Arial", 15.75, true}, Bianco, Alignment::Center},
        {board.LabelRound, "Round 1/6", {"Arial Black", 14.25, true}, Giallo, Alignment::Center},
        {board.LabelNome, "", {"Arial Black", 14.25, true}, Bianco, Alignment::Right},
        {board.Label1,
         "Giocatore 1",
         {"Eight Track", 72},
         SystemColour::WindowText,
         Alignment::Center},
        {board.Label2, "Giocatore 1", {"Eight Track", 72}, Giallo, Alignment::Center},
        {board.Label3, "+1", {"Eight Track", 72}, SystemColour::WindowText, Alignment::Center},
        {board.Label4, "+1", {"Eight Track", 72}, Rgb(0, 192, 0), Alignment::Center},
    };
    board.alRiepilogo = [&] {
        for (const Testo& x : testi) {
            EXPECT_EQ(x.label.Caption.get(), x.caption) << x.label.fullName();
            EXPECT_EQ(x.label.Font.get(), x.font) << x.label.fullName();
            EXPECT_EQ(x.label.ForeColor, x.colore) << x.label.fullName();
            EXPECT_EQ(x.label.Align, x.align) << x.label.fullName();
            EXPECT_TRUE(x.label.Transparent) << x.label.fullName();
        }
        for (Label* nascosta : {&board.Label1, &board.Label2, &board.Label3, &board.Label4})
            EXPECT_FALSE(nascosta->Visible) << nascosta->name();
        t.modulo.TornaMenu = true;
    };
    t.p.app.showModal(board);
}

TEST(Form3Load, OnlyTheSeatsOfTheMatchAreFilledAndEveryPictureWaitsHidden) {
    Tavolo t;
    t.CreaPartita(3, 6, 5);
    TabelloneDiProva board(t.modulo);
    board.alRiepilogo = [&] {
        for (int i = 0; i < 6; ++i) {
            const auto& avatar = board.ImgPlayers[i].Picture.get();
            if (i < 3) {
                ASSERT_TRUE(avatar) << i;
                EXPECT_EQ(avatar->name, "Immagini/Avatars/" + std::to_string(i + 1) + "mini.gif");
                EXPECT_EQ(board.LabelScore[i].Caption.get(), "0");
            } else {
                EXPECT_FALSE(avatar) << i;
                EXPECT_EQ(board.LabelScore[i].Caption.get(), "") << i;
            }
        }
        for (std::int16_t d = 1; d <= 3; ++d)
            for (std::int16_t c = 1; c <= 5; ++c) {
                const Image& f = *board.ImgFacce[static_cast<std::size_t>(board.FaceImg(d, c))];
                EXPECT_EQ(f.name(), "ImgF" + std::to_string(d) + std::to_string(c));
                EXPECT_FALSE(f.Visible) << f.name();
                EXPECT_EQ(f.Picture.get(), board.ImgPlayers[d - 1].Picture.get()) << f.name();
            }
        for (const char* nascosta : {"ImgStop", "ImgQuirzo", "ImgJolly", "ImgFrecciaON",
                                     "ImgFlashNodo", "ImgFreccia(0)", "ImgFreccia(4)"})
            EXPECT_FALSE(Controllo(board, nascosta).Visible) << nascosta;
        EXPECT_FALSE(board.TimerFreccia.Enabled || board.TimerFlashNodo.Enabled);
        for (Image* segno : board.ImgBandiere)
            EXPECT_EQ(segno, nullptr);
        t.modulo.TornaMenu = true;
    };
    t.p.app.showModal(board);
    EXPECT_EQ(board.riepiloghi, 1);
}

TEST(Form3Pulsanti, TheButtonUnderTheMouseLightsUpAndStaysLit) {
    Tavolo t;
    t.CreaPartita(1, 1, 5);
    t.estrazioni = {3};
    TabelloneDiProva board(t.modulo);
    board.risposte = {1, 1};
    Giocatore g(t, board);
    g.scelte = {'s'};
    auto immagini = [&] {
        const auto& l = board.ImgList1;
        auto numero = [&](const Image& img) {
            for (int i = 1; i <= l.Count(); ++i)
                if (img.Picture.get() == l.ListImages(i)) return i;
            return 0;
        };
        return std::make_pair(numero(board.ImgStop), numero(board.ImgQuirzo));
    };
    int passo = 0;
    std::vector<std::pair<int, int>> viste;
    g.prima = [&]() -> std::vector<InputEvent> {
        using K = InputEvent::Kind;
        const SDL_Point q = App::centreOf(board.ImgQuirzo);
        const SDL_Point s = App::centreOf(board.ImgStop);
        switch (passo) {
        case 0:
            if (!g.sceltaInAttesa()) return {};
            ++passo;
            return {InputEvent::mouse(K::MouseMove, q.x, q.y)};
        case 1:
            viste.push_back(immagini());
            ++passo;
            return {InputEvent::mouse(K::MouseMove, s.x, s.y)};
        case 2:
            viste.push_back(immagini());
            ++passo;
            return {InputEvent::mouse(K::MouseMove, 512, 300)}; // off both buttons
        case 3:
            viste.push_back(immagini());
            ++passo;
            return Osservatore::clicca(board.ImgQuirzo);
        default:
            return {};
        }
    };
    g.parti();
    t.p.app.showModal(board);

    const std::vector<std::pair<int, int>> attese{{1, 4}, {2, 3}, {2, 3}};
    EXPECT_EQ(viste, attese);
    EXPECT_TRUE(g.scelte.empty()) << "the next node showed both buttons afresh";
    EXPECT_EQ(t.suoni("quirzo.wav"), 1);
    EXPECT_EQ(t.suoni("stop.wav"), 1);
    EXPECT_EQ(t.giocatore(1).PosColonna(3), 2);
}

/// Esc at the draw's frame @p fotogramma (or when the pick is offered, for 0), the quit
/// dialog left open 2 s, then the choice @p scelta.
struct EscDurante {
    std::size_t fotogramma;
    const char* scelta;
    bool premuto = false;
    bool chiuso = false;
    int beepAllEsc = 0;
    bool timerFermo = false;
    Millis apertoAlle = 0;
};

std::function<std::vector<InputEvent>()> Esc(Tavolo& t, TabelloneDiProva& board, Giocatore& g,
                                             EscDurante& e) {
    return [&]() -> std::vector<InputEvent> {
        const bool ora =
            e.fotogramma ? g.fotogrammi.size() == e.fotogramma : !g.cordeOfferte().empty();
        if (!e.premuto && ora) {
            e.premuto = true;
            e.beepAllEsc = t.beeps();
            e.apertoAlle = t.p.clock.now();
            return {InputEvent::keyPress(27)};
        }
        Screen* davanti = t.p.app.inputScreen();
        if (e.premuto && !e.chiuso && davanti && davanti->name() == "DialogQuit" &&
            t.p.clock.now() - e.apertoAlle >= 2000) {
            e.chiuso = true;
            e.timerFermo = !board.TimerFreccia.Enabled && t.beeps() == e.beepAllEsc + 1;
            return Osservatore::clicca(Controllo(*davanti, e.scelta));
        }
        return {};
    };
}

TEST(Form3Esc, AnnullaLetsThePausedDrawGoOnWhereItStopped) {
    Tavolo t;
    t.CreaPartita(1, 1, 5);
    t.estrazioni = {4};
    TabelloneDiProva board(t.modulo);
    board.risposte = {0};
    Giocatore g(t, board, 1);
    EscDurante e{5, "LabelAnnulla"};
    g.prima = Esc(t, board, g, e);
    g.parti();
    t.p.app.showModal(board);

    ASSERT_TRUE(e.chiuso);
    EXPECT_TRUE(e.timerFermo) << "no frame while the dialog was open (its opening beeps)";
    ASSERT_EQ(g.fotogrammi.size(), 16u);
    EXPECT_GE(g.istanti[5] - g.istanti[4], 2000);
    EXPECT_EQ(g.fotogrammi.back(), "4");
    EXPECT_EQ(t.giocatore(1).colonna(), 4);
    EXPECT_EQ(board.domande, 1);
}

TEST(Form3Esc, MenuPrincipaleDuringTheDrawClosesTheBoardAtOnce) {
    Tavolo t;
    t.CreaPartita(2, 6, 5);
    t.estrazioni = {4};
    TabelloneDiProva board(t.modulo);
    Giocatore g(t, board, 1);
    EscDurante e{5, "LabelRestart"};
    g.prima = Esc(t, board, g, e);
    g.parti();
    t.p.app.showModal(board);

    EXPECT_TRUE(e.timerFermo);
    EXPECT_EQ(g.fotogrammi.size(), 5u) << "the draw stopped";
    EXPECT_TRUE(board.closed());
    EXPECT_FALSE(board.TimerFreccia.Enabled);
    EXPECT_FALSE(t.modulo.TornaMenu) << "the board acted on it";
    EXPECT_EQ(board.domande, 0);
    EXPECT_EQ(board.riepiloghi, 1);
    EXPECT_EQ(board.topTen, 0);
}

TEST(Form3Esc, MenuPrincipaleWhileThePickIsOfferedClosesTheBoardWithoutAPick) {
    Tavolo t;
    t.CreaPartita(2, 6, 5);
    t.estrazioni = {6};
    TabelloneDiProva board(t.modulo);
    Giocatore g(t, board, 1);
    EscDurante e{0, "LabelRestart"};
    g.prima = Esc(t, board, g, e);
    g.parti();
    t.p.app.showModal(board);

    EXPECT_TRUE(e.chiuso);
    EXPECT_TRUE(board.closed());
    EXPECT_EQ(t.giocatore(1).colonna(), 0);
    EXPECT_EQ(board.domande, 0);
    EXPECT_FALSE(t.modulo.TornaMenu);
}

TEST(Form3Esc, MenuPrincipaleWhileStopOrRiskWaitsTakesEffectAfterTheNextDraw) {
    Tavolo t;
    t.CreaPartita(2, 6, 5);
    t.estrazioni = {3, 2};
    TabelloneDiProva board(t.modulo);
    board.risposte = {1};
    Giocatore g(t, board, 10);
    int fase = 0;
    bool lampeggiaAncora = false;
    g.prima = [&]() -> std::vector<InputEvent> {
        Screen* davanti = t.p.app.inputScreen();
        if (fase == 0 && g.sceltaInAttesa()) {
            fase = 1;
            return {InputEvent::keyPress(27)};
        }
        if (fase == 1 && davanti && davanti->name() == "DialogQuit") {
            fase = 2;
            return Osservatore::clicca(Controllo(*davanti, "LabelRestart"));
        }
        if (fase == 2 && davanti == &board) {
            fase = 3;
            lampeggiaAncora = board.TimerFlashNodo.Enabled && board.ImgStop.Visible;
            return Osservatore::clicca(board.ImgStop);
        }
        return {};
    };
    g.parti();
    t.p.app.showModal(board);

    EXPECT_EQ(fase, 3);
    EXPECT_TRUE(lampeggiaAncora) << "the dialog paused nothing";
    EXPECT_EQ(t.giocatore(1).PosColonna(3), 1) << "the STOP counted";
    EXPECT_EQ(t.beeps(), 1 + 15 + 14) << "the dialog's beep, then both draws ran";
    EXPECT_EQ(board.domande, 1) << "the second player was asked nothing";
    EXPECT_TRUE(board.closed());
    EXPECT_FALSE(t.modulo.TornaMenu);
}

TEST(Form3Riepilogo, MenuPrincipaleAtASummaryClosesTheBoard) {
    struct Caso {
        int riepilogo; ///< the summary where the main menu is asked for
        int domande;
        int riepiloghi;
    };
    for (const Caso& c : {Caso{1, 0, 1}, Caso{2, 1, 2}, Caso{3, 2, 3}}) {
        Tavolo t;
        t.CreaPartita(1, 2, 5);
        t.estrazioni = {1, 1};
        TabelloneDiProva board(t.modulo);
        board.risposte = {0, 0};
        board.alRiepilogo = [&] {
            if (board.riepiloghi == c.riepilogo) t.modulo.TornaMenu = true;
        };
        Giocatore g(t, board);
        g.parti();
        t.p.app.showModal(board);
        EXPECT_EQ(board.domande, c.domande) << "summary " << c.riepilogo;
        EXPECT_EQ(board.riepiloghi, c.riepiloghi) << "summary " << c.riepilogo;
        EXPECT_EQ(board.topTen, 0) << "summary " << c.riepilogo;
        EXPECT_FALSE(t.modulo.TornaMenu);
        EXPECT_TRUE(board.closed());
    }
}

TEST(Form3Riepilogo, AMatchPlayedOutEndsWithTheRankingAndTheTopTen) {
    Tavolo t;
    t.CreaPartita(2, 3, 5);
    t.estrazioni = {1, 2, 3, 4, 5, 1};
    TabelloneDiProva board(t.modulo);
    board.risposte = {0, 0, 0, 0, 0, 0};
    std::vector<std::string> didascalie;
    std::vector<bool> finali;
    board.alRiepilogo = [&] {
        didascalie.push_back(board.LabelRound.Caption);
        finali.push_back(t.modulo.Gioco->FinePartita);
    };
    Giocatore g(t, board);
    g.parti();
    t.p.app.showModal(board);
    EXPECT_EQ(didascalie,
              (std::vector<std::string>{"Round 1/3", "Round 2/3", "Round 3/3", "Round 3/3"}));
    EXPECT_EQ(finali, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(board.topTen, 1);
    EXPECT_EQ(board.LabelNome.Caption.get(), "Bruno") << "the last player to play";
    EXPECT_EQ(board.ImgGiocando.Picture.get()->name, "Immagini/Avatars/2mini.gif");
}

} // namespace
} // namespace quirzo::testing

namespace quirzo::testing {
namespace {

TEST(Form3Testi, LongNamesBannersAndScoresFitTheirBoxesOnOneLine) {
    Tavolo t;
    t.CreaPartita(2, 1, 5);
    t.giocatore(1).Nome = "Giocatore 1";
    t.giocatore(2).Nome = "MMMMMMMMMMM";
    t.giocatore(1).Score = 148;
    t.giocatore(2).Score = -99;
    t.Banca(1, 1, 3);
    t.estrazioni = {1, 5, 3};
    TabelloneDiProva board(t.modulo);
    board.risposte = {1, 0, 0};
    Giocatore g(t, board);
    std::set<std::string> visti;
    double nomeCorto = 0;
    g.disegnato = [&] {
        for (Label* l :
             {&board.Label2, &board.LabelNome, &board.LabelScore[0], &board.LabelScore[1]}) {
            if (!l->Visible || l->Caption.get().empty()) continue;
            const int larghezza = TextWidth(t.p.fonts.get(l->Font), l->Caption.get());
            EXPECT_LE(larghezza, TwipsToPixels(l->Width)) << l->Caption.get();
            EXPECT_FALSE(l->WordWrap) << l->fullName();
            visti.insert(l->Caption);
        }
        if (board.LabelNome.Caption == "Giocatore 1") nomeCorto = board.LabelNome.Font->size;
    };
    g.parti();
    t.p.app.showModal(board);

    for (const char* testo : {"Giocatore 1", "MMMMMMMMMMM", "BANDiERA!", "178", "177", "-100"})
        EXPECT_TRUE(visti.count(testo)) << testo;
    EXPECT_EQ(nomeCorto, 14.25) << "what fits keeps its size";
}

} // namespace
} // namespace quirzo::testing
