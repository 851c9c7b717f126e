#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace quirzo::testing {

namespace {

long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

} // namespace

GameProcess::GameProcess(const std::vector<std::string>& without) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quirzo-game-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    namespace fs = std::filesystem;
    const fs::path build = QUIRZO_PROGRAM_DIR;
    for (const char* part : {"Immagini", "suoni", "fonts"})
        fs::copy(build / part, folder_ / part, fs::copy_options::recursive);
    for (const char* file : {"ardm.que", "quirzo.ini"})
        fs::copy_file(build / file, folder_ / file);
    fs::copy_file(QUIRZO_GAME, folder_ / "quirzo");
    for (const std::string& path : without)
        fs::remove(folder_ / path);
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void GameProcess::start(const std::vector<std::string>& environment) {
    const std::string exe = (folder_ / "quirzo").string();
    const std::string err = (folder_ / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv{const_cast<char*>(exe.c_str()), nullptr};
    std::vector<std::string> env = environment;
    // A game built with the sanitizers reads their settings (the leak suppressions of the
    // system's libraries) from the environment the tests run in.
    for (const char* sanitizer : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(sanitizer))
            env.push_back(std::string(sanitizer) + "=" + value);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    startedMs_ = nowMs();
    const int rc = posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + exe);
}

bool GameProcess::running() {
    if (reaped_) return false;
    int status = 0;
    const pid_t got = waitpid(pid_, &status, WNOHANG);
    if (got != pid_) return true;
    reaped_ = true;
    end_.ended = true;
    end_.ms = nowMs() - startedMs_;
    if (WIFEXITED(status)) end_.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end_.signal = WTERMSIG(status);
    return false;
}

bool GameProcess::waitUntilItHandlesSignals(int ms) {
    const unsigned long both = (1ul << (SIGINT - 1)) | (1ul << (SIGTERM - 1));
    for (const long until = nowMs() + ms; nowMs() < until; pause()) {
        if (!running()) return false;
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("SigBlk:", 0) == 0 &&
                (std::stoul(line.substr(7), nullptr, 16) & both) == both)
                return true;
    }
    return false;
}

void GameProcess::signal(int number) {
    if (running()) kill(pid_, number);
}

GameProcess::End GameProcess::waitForEnd(int ms) {
    for (const long until = nowMs() + ms; nowMs() < until; pause())
        if (!running()) return end_;
    End stuck;
    stuck.ms = nowMs() - startedMs_;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    reaped_ = true;
    return stuck;
}

std::string GameProcess::errors() const {
    std::ifstream in(folder_ / "stderr.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace quirzo::testing
