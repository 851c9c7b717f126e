#pragma once

namespace quirzo {

/// Thrown to end the program at once, after the desktop has been given back. It unwinds
/// every nested modal loop without running any more screen code and is caught only in
/// `main`; it is not a std::exception, so no handler that catches those can swallow it.
struct ExitGame {};

} // namespace quirzo
