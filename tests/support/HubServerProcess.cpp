/*
 * Runs the hub server as a child process and learns its port from the line it prints. Launch
 * forks, wires the child's output to a pipe and waits for that line; the constructor repeats this
 * while a fixed port may still be taken. Stop ends the child and closes the pipe, both after a
 * failed attempt and on destruction.
 */
#include "tests/support/HubServerProcess.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace testing_support {
namespace {

// Starts the server once and gives the port it names; -1 when it did not start.
int Launch(uint16_t port, int& pid, int& output, std::string& text) {
    std::vector<std::string> arguments = {DRIFTWOOD_NODE_PATH, DRIFTWOOD_HUB_SERVER_SCRIPT, "--port",
                                          std::to_string(port)};
    std::vector<char*> argv;
    // The pointers lead into `arguments`, which must not change before execv has read them.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0 && !getenv("HUB_LOG")) dup2(quiet, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execv(DRIFTWOOD_NODE_PATH, argv.data());
        // Reached only when execv fails; _exit skips the exit handlers the child inherited from
        // the test process.
        _exit(127);
    }
    // Without closing the parent's copy of the write end, a child that dies would never show as
    // end of file, and the loop would wait out its 10 seconds.
    close(out[1]);
    output = out[0];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const std::regex line(R"(listening on 127\.0\.0\.1:(\d+))");
    std::smatch match;
    while (!std::regex_search(text, match, line) && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{output, POLLIN, 0};
        // Waits in slices of 100 ms so that the deadline is looked at even when the server stays
        // silent.
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t got = read(output, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    return std::regex_search(text, match, line) ? std::stoi(match[1].str()) : -1;
}

}  // namespace

HubServerProcess::HubServerProcess(uint16_t port) {
    std::string text;
    // The port of a server that just ended may take a moment to be free again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        text.clear();
        const int chosen = Launch(port, pid_, output_, text);
        if (chosen > 0) {
            port_ = static_cast<uint16_t>(chosen);
            return;
        }
        // Ends the failed child before the next Launch overwrites pid_ and output_. It also covers
        // the throw below, since no destructor runs for an object whose constructor throws.
        Stop();
        // With port 0 the server picks a port itself, so a busy port cannot be the cause and
        // waiting would not help.
        if (port == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    throw std::runtime_error("the hub server did not start: '" + text + "'");
}

HubServerProcess::~HubServerProcess() {
    Stop();
}

void HubServerProcess::Stop() {
    if (output_ >= 0) close(output_);
    output_ = -1;
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Collects the killed child, so it does not remain as a zombie.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace testing_support
