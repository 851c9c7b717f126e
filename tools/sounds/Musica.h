#pragma once

#include "Buffer.h"

namespace quirzo::suoni {

/// The main menu's theme: a bright, bouncy 1970s quiz-show tune that loops seamlessly.
Buffer musicaIntro();
/// The standings' theme: a relaxed lounge tune that loops seamlessly.
Buffer musicaRiepilogo();

} // namespace quirzo::suoni
