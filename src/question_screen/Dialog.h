#pragma once

#include "question_screen/TextBoxFit.h"

#include "ui/ControlArray.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <cstdint>

namespace quirzo {

class GameModule;
class Player;

/// The question screen: one question for the active player's rope, its answers as knots on
/// a rope background, and the answer timer. The board opens it once per question after
/// setting the player's `Risposta` to -1, and reads `Risposta` when it has closed:
///   1  the player clicked the right answer
///   0  the player clicked a wrong one, or the time ran out
///  -1  the screen closed without an outcome
///
/// Loading draws a question with as many answers as the rope asks (4, 3 or 2; never an easy
/// one for four answers) and lays the answers out (`PostiNodi`). The knot under the mouse
/// turns yellow and its answer white, and stays so when the mouse leaves; only a click on the
/// yellow knot chooses, judged against `CQuiz::PosizioneRisposta`. The choice shows the
/// thumbs-up with applause and a 1 s pause, or the prohibition sign with the error sound and a
/// 2 s pause, and closes the screen; nothing is handled meanwhile and the right answer is
/// never revealed.
///
/// The answer timer ticks once a second from the load: the bar starts full at
/// `TimeRisposta` and loses one a tick, with the tick sound down to 5 and the alarm below;
/// the tick that finds it empty (tick T + 1) is the time-out, a wrong answer with the
/// "time up" sound and no pause. A choice stops it for good.
///
/// When no question is left for the rope, the questions-exhausted notice (`Dialog1`) comes up
/// instead, and it ends the program.
class Dialog : public Screen {
public:
    /// @pre `Gioco` has an active player whose rope (`colonna`) is chosen.
    explicit Dialog(GameModule& modulo);

    void Form_Load() override;

    Label Label2{this, "Label2", {6360, 0, 2655, 375}};
    Image ImgGiocando{this, "ImgGiocando", {840, 480, 855, 855}};
    ProgressBar TimeBar{this, "TimeBar", {1680, 480, 12735, 855}};
    Timer TimerTimeBar{this, "TimerTimeBar", 1000, false};
    Label Label1{this, "Label1", BoxOf(question_text::Label1)};
    ControlArray<Image> ImgNodo{this, "ImgNodo", 4, [](int) {
                                    return TwipsRect{0, 0, 1230, 1140};
                                }};
    Image ImgNodoON{this, "ImgNodoON", {0, 0, 1230, 1140}};
    ControlArray<Label> Risposta{this, "Risposta", 4,
                                 [](int) { return BoxOf(question_text::Risposta); }};
    Image Image2{this, "Image2", {4800, 2760, 5925, 5940}};
    Image Image1{this, "Image1", {4800, 2760, 5910, 5880}};

    /// The answer whose knot the mouse last moved over.
    std::int16_t RispostaScelta = 0;

private:
    void ImgNodo_MouseMove(int Index);
    void ImgNodoON_Click();
    void TimerTimeBar_Timer();
    void DisponiRisposte(int n);
    Player& giocatore() const;

    GameModule& modulo_;
    int nRisposte_ = 0;
    /// The question has its outcome (a choice or the time-out): input and ticks that are
    /// still pending for the screen change nothing.
    bool risolta_ = false;
};

} // namespace quirzo
