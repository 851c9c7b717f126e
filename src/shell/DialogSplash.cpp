#include "shell/DialogSplash.h"

#include "shell/GameModule.h"

namespace quirzo {

DialogSplash::DialogSplash(GameModule& modulo) : Screen(modulo.app(), "DialogSplash"), modulo_(modulo) {}

} // namespace quirzo
