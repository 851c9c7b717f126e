#include "shell/DialogIstruzioni.h"

#include "shell/GameModule.h"

namespace quirzo {

DialogIstruzioni::DialogIstruzioni(GameModule& modulo) : Screen(modulo.app(), "DialogIstruzioni"), modulo_(modulo) {}

} // namespace quirzo
