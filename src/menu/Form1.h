#pragma once

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// The main menu, the first screen and the last: it stays under every other screen until the
/// program ends. The module's `Initialize` and `Load` have run before it is shown.
///
/// Its first activation starts the intro music and shows the credits; every later one (when
/// a screen opened from here has closed) only restarts the music. The arrows set the number
/// of players from 1 to 6 (a beep for each change, none at a limit); the start and options
/// pictures light up under the mouse and their lit copies carry the actions; "istruzioni"
/// opens the rules, the small line at the bottom the credits, Esc the quit dialog.
///
/// The number of players lives in the caption of `LblNumPlayers` and in `Gioco.NumGiocatori`;
/// the start reads the caption, because a match that ran to its end is replaced by a fresh
/// `Cuore` (one player) before the next one is created.
class Form1 : public Screen {
public:
    explicit Form1(GameModule& modulo);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;

    // Shadows first, so the captions stand over them; each lit picture over its plain one.
    // The number's box is tall enough for the whole digit of the game's font, and stands a
    // little higher so the digit clears the start button; its shadow sits 60 twips off.
    Label Label1{this, "Label1", {6600, 5640, 2775, 975}};
    Label Label2{this, "Label2", {6540, 5580, 2895, 855}};
    Label Label3{this, "Label3", {7620, 6180, 615, 1350}};
    Label LblNumPlayers{this, "LblNumPlayers", {7560, 6120, 615, 1350}};
    Image ImgSX{this, "ImgSX", {5280, 7440, 735, 1260}};
    Image ImgSXon{this, "ImgSXon", {5280, 7440, 735, 1260}};
    Image ImgDX{this, "ImgDX", {9600, 7440, 735, 1260}};
    Image ImgDXon{this, "ImgDXon", {9600, 7440, 735, 1260}};
    Image ImgStart{this, "ImgStart", {6480, 7320, 2685, 1365}};
    Image ImgStartOn{this, "ImgStartOn", {6450, 7290, 2745, 1425}};
    Image ImgOpzioni{this, "ImgOpzioni", {6360, 8880, 2970, 1935}};
    Image ImgOpzioniON{this, "ImgOpzioniON", {6330, 8850, 3030, 1995}};
    Label Label5{this, "Label5", {12840, 10560, 2055, 615}};
    Label Label6{this, "Label6", {12780, 10500, 2055, 615}};
    Label Label4{this, "Label4", {360, 10920, 3375, 375}};
    Label Label7{this, "Label7", {330, 10890, 3375, 375}};

protected:
    /// Plays the match on the game board; returns when the board has closed.
    virtual void ApriTabellone();

private:
    void ImgSX_Click();
    void ImgDX_Click();
    /// One arrow click: @p lit shows for the pause; the count moves by @p passo while it
    /// stays within 1 to 6.
    void Freccia(Image& lit, int passo);
    void ImgStart_MouseMove();
    void ImgOpzioni_MouseMove();
    void Label6_MouseMove();
    void ImgStartOn_Click();
    void ImgOpzioniON_Click();
    void Label6_Click();
    void Label7_Click();

    GameModule& modulo_;
};

} // namespace quirzo
