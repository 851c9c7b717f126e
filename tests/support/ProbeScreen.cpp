#include "ProbeScreen.h"

namespace quirzo::testing {

ProbeScreen::ProbeScreen(App& app, std::string name, std::vector<std::string>& log)
    : Screen(app, std::move(name)), log_(log) {
    BackColor = Rgb(30, 30, 60);
    for (Label* l : {&Go, &Close}) {
        l->Font = TextFont{"Arial", 12, true};
        l->Align = Alignment::Center;
    }
    Go.Caption = "Go";
    Close.Caption = "Close";
    Go.Click = [this] {
        if (onGo) onGo();
    };
    Close.Click = [this] { Unload(); };
    Ticker.Tick = [this] {
        log_.push_back(this->name() + " tick");
        if (onTick) onTick();
    };
}

void ProbeScreen::Form_Load() {
    log_.push_back(name() + " load");
}
void ProbeScreen::Form_Activate() {
    log_.push_back(name() + " activate");
}
void ProbeScreen::Form_Unload() {
    log_.push_back(name() + " unload");
}

void ProbeScreen::Form_KeyPress(int& KeyAscii) {
    log_.push_back(name() + " key " + std::to_string(KeyAscii));
    if (onKey) onKey(KeyAscii);
}

} // namespace quirzo::testing
