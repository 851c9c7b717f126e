#pragma once

#include "board/PassoFreccia.h"

#include "ui/ControlArray.h"
#include "ui/Image.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace quirzo {

class Cuore;
class GameModule;
class Player;

/// The game board: the board picture with its five ropes, the scoreboard (score, small avatar
/// and flag markers of each player), the round caption, the active player, the STOP and
/// QUIRZO' buttons, the banner and points texts, a face per player and rope, and the rope
/// draw. Its first activation plays the whole match (`GiocaPartita`); the board closes itself
/// at the end, or when the quit dialog asks for the main menu.
///
/// The code is in three files: Form3.cpp (layout, faces, markers, buttons, keys),
/// Form3Estrazione.cpp (the rope draw and the node blinking), Form3Partita.cpp (the match).
class Form3 : public Screen {
public:
    explicit Form3(GameModule& modulo);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;

    /// Slot of a face in `ImgFacce`: 0 for a player outside 1..NumGiocatori, -1 for a rope
    /// outside 1..NumColonne, else 1..30.
    std::int16_t FaceImg(std::int16_t giocatore, std::int16_t colonna) const;
    /// Whether player @p giocatore's face fits at @p posizione of rope @p colonna: each place
    /// takes two faces, the second 1250 twips left of the first; the player's own face never
    /// counts. With @p Show the face is moved there when it fits.
    bool ShowFace(std::int16_t giocatore, std::int16_t colonna, std::int16_t posizione, bool Show);
    /// Adds a flag marker of rope @p colonna beside player @p giocatore's avatar, after the
    /// ones already there; beyond 20 markers in a match, nothing is added.
    void SegnaBandiera(std::int16_t giocatore, std::int16_t colonna);
    void MostraPulsanti();
    void NascondiPulsanti();

    // Controls, bottom first.
    Label LabelTop{this, "LabelTop", {30, 120, 2535, 255}};
    ControlArray<Label> LabelScore{this, "LabelScore", 6, [](int i) {
                                       return TwipsRect{120, 480 + 720 * i, 495, 375};
                                   }};
    ControlArray<Image> ImgPlayers{this, "ImgPlayers", 6, [](int i) {
                                       return TwipsRect{600, 360 + 720 * i, 975, 735};
                                   }};
    Label LabelRound{this, "LabelRound", {6360, 120, 2535, 375}};
    Label LabelNome{this, "LabelNome", {11040, 240, 3255, 495}};
    Image ImgGiocando{this, "ImgGiocando", {14400, 120, 855, 735}};
    Image ImgFlashNodo{this, "ImgFlashNodo", {0, 0, 480, 390}};
    /// Faces, at `FaceImg(d, c)`, named "ImgF" + d + c; slot 0 unused. They are made with the
    /// board, hidden and empty, so that they stand under the draw's pictures and the banners;
    /// the load gives the players' ones their avatar.
    std::array<std::unique_ptr<Image>, 31> ImgFacce = CreaFacce(this);
    ControlArray<Image> ImgFreccia{this, "ImgFreccia", 5, [](int i) {
                                       constexpr int lefts[] = {1080, 3960, 6960, 10080, 12960};
                                       return TwipsRect{lefts[i], 10440, 1380, 885};
                                   }};
    Image ImgFrecciaON{this, "ImgFrecciaON", {0, 0, 1380, 885}};
    Image ImgJolly{this, "ImgJolly", {5040, 2760, 5670, 5760}};
    Image ImgStop{this, "ImgStop", {2880, 1080, 0, 0}};
    Image ImgQuirzo{this, "ImgQuirzo", {9000, 1080, 0, 0}};
    Label Label3{this, "Label3", {6600, 4440, 2295, 2175}};
    Label Label4{this, "Label4", {6480, 4320, 2295, 2175}};
    Label Label1{this, "Label1", {4320, 1800, 6735, 2055}};
    Label Label2{this, "Label2", {4200, 1680, 6735, 2055}};
    Timer TimerFlashNodo{this, "TimerFlashNodo", 300, false};
    Timer TimerFreccia{this, "TimerFreccia", 25, false};
    ImageList ImgList1{this};
    /// Flag markers "Imgb" + k in slots 1 to 20, added one by one at run time.
    std::array<Image*, 21> ImgBandiere{};

protected:
    // The screens the match opens, each shown modally; tests put scripted ones in their place.
    virtual void ApriDomanda();
    virtual void ApriRiepilogo();
    virtual void ApriTopTen();

    GameModule& modulo_;

private:
    static std::array<std::unique_ptr<Image>, 31> CreaFacce(Screen* board);

    Cuore& Gioco() const;
    Player& Attivo() const;
    /// Gives @p label the font @p progetto, smaller if its caption would not fit on one line.
    void Adatta(Label& label, const TextFont& progetto);
    /// The banner over the ropes: the player's name at the draw, "BANDiERA!".
    void ScriviBanner(const std::string& testo);
    void ScriviPunteggio(const Player& p);
    void ScriviNome(const Player& p);

    // The match (Form3Partita.cpp).
    void GiocaPartita();
    /// The active player's turn: the draw, then questions until the turn ends. False when
    /// the main menu was asked for during the draw.
    bool GiocaTurno();
    /// The steps of a right answer; @p FineTurno becomes true when the turn is over.
    void RispostaGiusta(bool& FineTurno);
    void RispostaSbagliata(bool& FineTurno);
    void BandieraConquistata();
    void FermaFlashNodo();

    // The rope draw and the node blinking (Form3Estrazione.cpp).
    void EstraiCorda();
    void MostraFreccia(std::int16_t n);
    void AccendiFreccia();
    void MostraScelta();
    void TimerFreccia_Timer();
    void ImgFreccia_Click(int Index);
    void TimerFlashNodo_Timer();
    /// Draws the board as it stands before a pause that holds the window.
    void Refresh();

    void ImgStop_Click();
    void ImgQuirzo_Click();
    void ImgStop_MouseMove();
    void ImgQuirzo_MouseMove();

    bool PartitaAvviata = false;
    std::int16_t Scelta = -1;
    bool SceltaJolly = false;
    std::int16_t CordaEstratta = 0;
    Freccia freccia_;
    /// The choice arrows are on the board: only now does a click on one pick the rope.
    bool sceltaOfferta_ = false;
};

} // namespace quirzo
