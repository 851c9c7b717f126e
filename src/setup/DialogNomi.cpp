#include "setup/DialogNomi.h"

#include "shell/GameModule.h"

namespace quirzo {

DialogNomi::DialogNomi(GameModule& modulo) : Screen(modulo.app(), "DialogNomi"), modulo_(modulo) {}

} // namespace quirzo
