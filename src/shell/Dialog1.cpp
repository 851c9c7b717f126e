#include "shell/Dialog1.h"

#include "shell/GameModule.h"

namespace quirzo {

Dialog1::Dialog1(GameModule& modulo) : Screen(modulo.app(), "Dialog1"), modulo_(modulo) {}

} // namespace quirzo
