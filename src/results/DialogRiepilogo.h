#pragma once

#include "results/PostiRiepilogo.h"

#include "ui/ControlArray.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <string>

namespace quirzo {

class GameModule;

/// The standings before each round and, after the last one, the final ranking that stores
/// every player's result in the top ten. The board opens a fresh one each time.
///
/// Round start: title "Riepilogo", every player's avatar, name and score in ranking order
/// (the leader in the leftmost used slot), and a status line with the round ("Round 3/6") or
/// the flags that end the match ("Conquista 2 Bandiere"), blinking red and yellow at the
/// last round.
/// Final ranking (`Gioco.FinePartita`): title "Classifica", "Vince " and the leader's name,
/// the trophy over the leader's avatar; every player's result is stored, in seating order,
/// before the screen can take any input, so it is kept even when the players leave through
/// "Menu Principale".
///
/// The banner closes it; Esc opens the quit dialog, and "Menu Principale" there closes it
/// at once with `TornaMenu` set for the board.
class DialogRiepilogo : public Screen {
public:
    explicit DialogRiepilogo(GameModule& modulo);

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;

    // Bottom first: shadows under captions, names and scores around the avatars, the trophy
    // over the avatars.
    Label Label5{this, "Label5", {4920, 480, 6015, 1455}};
    Label Label1{this, "Label1", {4800, 360, 6015, 1455}};
    Label Label4{this, "Label4", {4680, 1920, 6375, 735}};
    ControlArray<Label> Label3{this, "Label3", SlotRiepilogo, [](int i) {
                                   return TwipsRect{LeftSlotProgettato(i), 3120, 2535, 495};
                               }};
    ControlArray<Image> Image2{this, "Image2", SlotRiepilogo, [](int i) {
                                   return TwipsRect{LeftSlotProgettato(i), 3600, 2505, 4500};
                               }};
    ControlArray<Label> Label2{this, "Label2", SlotRiepilogo, [](int i) {
                                   return TwipsRect{LeftSlotProgettato(i), 8160, 2535, 495};
                               }};
    Image ImgTrofeo{this, "ImgTrofeo", {2520, 360, 3000, 4500}};
    Image Image1{this, "Image1", {6000, 9240, 3675, 1200}};
    /// Tells the players when their results could not be stored; hidden otherwise.
    Label LblSalvataggio{this, "LblSalvataggio", {600, 10440, 14160, 900}};
    Timer Timer1{this, "Timer1", 500, false};

private:
    /// Fills the slots from @p primo on with the players in ranking order.
    void MostraGiocatori(int primo);
    /// Stores every player's result, in seating order.
    void SalvaRisultati();
    /// The label shows @p text, its font shrunk if need be to keep it on one line.
    void ScriviAdattato(Label& label, const std::string& text, const TextFont& font);
    void Image1_Click();
    void Timer1_Timer();

    GameModule& modulo_;
};

} // namespace quirzo
