#include "setup/DialogOpzioni.h"

#include "shell/GameModule.h"

namespace quirzo {

DialogOpzioni::DialogOpzioni(GameModule& modulo) : Screen(modulo.app(), "DialogOpzioni"), modulo_(modulo) {}

} // namespace quirzo
