#pragma once

#include "Buffer.h"

namespace quirzo::suoni {

// The game's short sounds. The ones the game waits for are kept short.

Buffer suonoTick();             ///< a clock tick, once a second while time is plentiful
Buffer suonoAlert();            ///< an alarm beep, once a second in the last seconds
Buffer suonoTempoScaduto();     ///< time's up: a sad trombone
Buffer suonoErrore();           ///< wrong answer: a buzzer
Buffer suonoApplausi();         ///< right answer: applause
Buffer suonoApplausiBandiera(); ///< flag conquered: fanfare and a long applause
Buffer suonoCassa();            ///< points change: a cash register
Buffer suonoRisata();           ///< the Jolly's wizard laughs
Buffer suonoQuirzo();           ///< risk: a rising, daring jingle
Buffer suonoStop();             ///< STOP: a settling, safe jingle

} // namespace quirzo::suoni
