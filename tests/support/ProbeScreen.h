#pragma once

#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

#include <functional>
#include <string>
#include <vector>

namespace quirzo::testing {

/// A screen for tests: it writes its events into a shared log ("A load", "A activate",
/// "A key 27", "A unload") and runs the test's code when its "Go" label is clicked, when a
/// key reaches it, or when its timer ticks. "Close" closes it.
class ProbeScreen : public Screen {
public:
    ProbeScreen(App& app, std::string name, std::vector<std::string>& log);

    Label Go{this, "Go", {0, 0, 3000, 1500}};
    Label Close{this, "Close", {4500, 0, 3000, 1500}};
    Timer Ticker{this, "Ticker", 0, false};

    std::function<void()> onGo;
    std::function<void(int& key)> onKey;
    std::function<void()> onTick;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload() override;

private:
    std::vector<std::string>& log_;
};

} // namespace quirzo::testing
