#pragma once

#include "setup/Avatar.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TextBox.h"

#include <string>

namespace quirzo {

class GameModule;

/// The names screen: one opening names every seat of the match just created, seat 1 first.
/// For each seat the player types a name (at most 11 characters, accented letters welcome),
/// browses the avatars with the two arrows, skipping those taken by earlier seats, and
/// confirms with "OK" (or Enter): the seat's default player in `Gioco` is replaced by one
/// built here, and the screen turns to the next seat or, after the last, closes.
///
/// The seat's default name stands in the field with the caret at its end: Backspace edits
/// it, while a letter typed before any edit replaces it whole. Esc opens the quit dialog;
/// after "Menu Principale" the screen closes, leaving `TornaMenu` set for the main menu.
class DialogNomi : public Screen {
public:
    explicit DialogNomi(GameModule& modulo);

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

    // Boxes wide and tall enough for the game's font: "Giocatore" and the seat number read
    // as one heading, and "OK" shows whole.
    Label Label1{this, "Label1", {5400, 600, 3900, 1350}};
    Label LblNum{this, "LblNum", {9600, 600, 855, 1350}};
    Label Label2{this, "Label2", {11760, 360, 3255, 375}};
    Label Label3{this, "Label3", {3240, 2760, 4215, 975}};
    TextBox Text1{this, "Text1", {7560, 2760, 4455, 870}};
    Image ImgAvatar{this, "ImgAvatar", {6120, 4320, 3000, 4500}};
    Image Image2{this, "Image2", {4800, 5760, 735, 1260}};
    Image Image4{this, "Image4", {4800, 5760, 735, 1260}};
    Image Image3{this, "Image3", {9720, 5760, 735, 1260}};
    Image Image5{this, "Image5", {9720, 5760, 735, 1260}};
    Label Label4{this, "Label4", {6600, 9360, 2295, 1800}};
    Label LblOK{this, "LblOK", {6480, 9240, 2295, 1800}};

private:
    void Image2_Click();
    void Image3_Click();
    /// One arrow click: @p lit shows for the pause; unless the avatar is already the first
    /// (@p direzione -1) or the last (+1), the nearest free one that way is shown with a beep.
    void Freccia(Image& lit, int direzione);
    void ImgAvatar_MouseMove();
    void LblOK_MouseMove();
    void LblOK_Click();
    /// Shows avatar @p numero in `ImgAvatar` and keeps its number in the tag.
    void MostraAvatar(std::int16_t numero);
    /// Puts the default name of seat @p seat in the field, ready to be replaced.
    void NomeProposto(std::int16_t seat);
    std::int16_t avatarCorrente() const;

    GameModule& modulo_;
    AvatarUsati AvatarUsati_{};
    /// The seat's default name while the field has not been typed into; empty afterwards.
    std::string nomeProposto_;
};

} // namespace quirzo
