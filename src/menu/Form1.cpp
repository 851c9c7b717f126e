#include "menu/Form1.h"

#include "shell/GameModule.h"

namespace quirzo {

Form1::Form1(GameModule& modulo) : Screen(modulo.app(), "Form1"), modulo_(modulo) {}

} // namespace quirzo
