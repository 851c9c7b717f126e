#pragma once

#include "ui/Control.h"

namespace quirzo {

/// A sunken bar filled with blocks from the left in proportion to `Value` between `Min` and
/// `Max`.
class ProgressBar : public Control {
public:
    using Control::Control;

    Property<int> Min{this, 0};
    Property<int> Max{this, 100};
    Property<int> Value{this, 0};

    void draw(Painter& painter, SDL_Point origin) override;
};

} // namespace quirzo
