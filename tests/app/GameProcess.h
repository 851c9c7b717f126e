#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quirzo::testing {

/// The real game, started in a program folder of its own (a copy of the build's, so a test
/// may take files away and the build's bank is never touched) with exactly the environment
/// a test gives it.
class GameProcess {
public:
    /// Copies the build's program folder into a temporary one; @p without names files left out.
    explicit GameProcess(const std::vector<std::string>& without = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Starts the game with @p environment ("NAME=value") and, of the test's own, only the
    /// sanitizers' settings.
    void start(const std::vector<std::string>& environment);
    /// Waits until the game has taken SIGINT and SIGTERM for itself, which it does before
    /// it opens its window; false if it ended or @p ms went by first.
    bool waitUntilItHandlesSignals(int ms);
    bool running();
    void signal(int number);

    struct End {
        bool ended = false; ///< false: still running after the time given, then killed
        int exitCode = -1;  ///< when it exited
        int signal = 0;     ///< when a signal ended it
        long ms = 0;        ///< from `start`
    };
    /// Waits at most @p ms for the game to end; kills it if it has not.
    End waitForEnd(int ms);
    /// What the game wrote on stderr so far.
    std::string errors() const;

private:
    std::filesystem::path folder_;
    pid_t pid_ = -1;
    bool reaped_ = false;
    End end_;
    long startedMs_ = 0;
};

} // namespace quirzo::testing
