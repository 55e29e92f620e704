/*
 * Runs the server as a child process and learns its port from what it prints. The constructor
 * returns only once the port is known and throws otherwise; afterwards pid_ and output_ hold the
 * child and the pipe until StopWith or Stop resets them to -1, which makes a later Stop harmless.
 */
#include "tests/support/ServerProcess.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <stdexcept>

namespace testing_support {

ServerProcess::ServerProcess(const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {DRIFTWOOD_SERVER_PATH, "--port", "0", "--region", "eu"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // These pointers lead into the strings of arguments, which must stay unchanged until execv has
    // run.
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(DRIFTWOOD_SERVER_PATH, argv.data());
        _exit(127);
    }
    // With the parent's write end closed, read reports the end of output once the child is gone,
    // instead of waiting on.
    close(out[1]);
    // Reads the line that names the chosen port, within five seconds.
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const std::regex line(R"(listening on 127\.0\.0\.1:(\d+))");
    std::smatch match;
    while (!std::regex_search(text, match, line) && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{out[0], POLLIN, 0};
        // The 100 ms limit lets the loop look at its deadline while the server is silent.
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    output_ = out[0];
    if (!std::regex_search(text, match, line)) {
        // A throwing constructor gets no destructor call, so the child and pipe are released here.
        Stop();
        throw std::runtime_error("driftwood-server did not start: '" + text + "'");
    }
    port_ = static_cast<uint16_t>(std::stoi(match[1].str()));
}

ServerProcess::~ServerProcess() {
    Stop();
}

std::optional<int> ServerProcess::StopWith(int signal) {
    if (pid_ <= 0) return std::nullopt;
    kill(pid_, signal);
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 200 && (ended = waitpid(pid_, &status, WNOHANG)) == 0; ++i) usleep(10000);
    // After 200 waits of 10 ms pid_ is kept, so the destructor's Stop still ends and reaps the
    // child.
    if (ended != pid_) return std::nullopt;
    pid_ = -1;
    close(output_);
    output_ = -1;
    return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
}

void ServerProcess::Stop() {
    if (output_ >= 0) close(output_);
    output_ = -1;
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200 && waitpid(pid_, &status, WNOHANG) == 0; ++i) usleep(10000);
    // Zero means still running; a child reaped in the loop gives -1 here and skips the SIGKILL.
    if (waitpid(pid_, &status, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
}

}  // namespace testing_support
