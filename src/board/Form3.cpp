#include "board/Form3.h"

#include "shell/GameModule.h"

namespace quirzo {

Form3::Form3(GameModule& modulo) : Screen(modulo.app(), "Form3"), modulo_(modulo) {}

} // namespace quirzo
