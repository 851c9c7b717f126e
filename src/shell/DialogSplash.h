#pragma once

#include "ui/CommandButton.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Screen.h"

#include <string>

namespace quirzo {

class GameModule;

/// The credits, a small window over the main menu: who made the game, where its questions
/// come from, the licences of its fonts and artwork, and the makers' web site and mail
/// address, each of which the desktop opens when clicked (the window stays). "OK" or Esc
/// closes it.
class DialogSplash : public Screen {
public:
    explicit DialogSplash(GameModule& modulo);

    void Form_KeyPress(int& KeyAscii) override;

    // Each line has a black copy one pixel to the right and below, drawn first, so that it
    // reads over the light parts of the picture.
    Image Image1{this, "Image1", {0, 0, 8055, 5895}};
    Label OmbraLicenze{this, "OmbraLicenze", {135, 2355, 7815, 840}};
    Label LabelLicenze{this, "LabelLicenze", {120, 2340, 7815, 840}};
    Label Ombra2{this, "Ombra2", {135, 3255, 7815, 375}};
    Label Label2{this, "Label2", {120, 3240, 7815, 375}};
    Label Ombra4{this, "Ombra4", {135, 3495, 7815, 375}};
    Label Label4{this, "Label4", {120, 3480, 7815, 375}};
    Label Ombra3{this, "Ombra3", {15, 3975, 7815, 255}};
    Label Label3{this, "Label3", {0, 3960, 7815, 255}};
    Label Ombra5{this, "Ombra5", {135, 4335, 7815, 255}};
    Label Label5{this, "Label5", {120, 4320, 7815, 255}};
    CommandButton Command1{this, "Command1", {3480, 5040, 1095, 495}};
    Label Ombra6{this, "Ombra6", {135, 5415, 2535, 255}};
    Label Label6{this, "Label6", {120, 5400, 2535, 255}};
    Label Ombra7{this, "Ombra7", {5775, 5415, 2175, 255}};
    Label Label7{this, "Label7", {5760, 5400, 2175, 255}};

protected:
    /// Asks the desktop to open @p address (a web page or a "mailto:" link) without waiting;
    /// a desktop that cannot is ignored.
    virtual void ApriIndirizzo(const std::string& address);

private:
    void Label6_Click();
    void Label7_Click();
};

} // namespace quirzo
