#pragma once

#include "ui/Label.h"
#include "ui/Screen.h"

namespace quirzo {

class GameModule;

/// The quit dialog that Esc brings up (always through `GameModule::ApriDialogQuit`): three
/// large captions over the main menu's background, each with a black shadow behind it.
///   "Annulla"          closes the dialog; the caller carries on, sound and all
///   "Menu Principale"  sets `TornaMenu` and closes the dialog
///   "Esci dal Gioco"   ends the program (`GameModule::EsciDalGioco`)
/// Opening it beeps; the caption under the mouse turns yellow and the others orange, and
/// stay so when the mouse leaves. Esc does nothing here.
class DialogQuit : public Screen {
public:
    explicit DialogQuit(GameModule& modulo);

    void Form_Activate() override;

    // Shadows first, so the captions stand over them.
    Label Label1{this, "Label1", {4680, 5880, 5895, 975}};
    Label Label2{this, "Label2", {4680, 7560, 6015, 1095}};
    Label Label3{this, "Label3", {4680, 9240, 6015, 1095}};
    Label LabelAnnulla{this, "LabelAnnulla", {4560, 5760, 5895, 975}};
    Label LabelRestart{this, "LabelRestart", {4560, 7440, 6015, 1095}};
    Label LabelQuit{this, "LabelQuit", {4560, 9120, 6015, 1095}};

private:
    void LabelAnnulla_Click();
    void LabelRestart_Click();
    void LabelQuit_Click();
    /// The hover highlight: @p lit yellow, the other two choices orange.
    void Evidenzia(Label& lit);

    GameModule& modulo_;
};

} // namespace quirzo
