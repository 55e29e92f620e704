#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

// A program run as a child process in a folder of its own choosing, its standard output and error
// written to one file. A child still running when this goes is killed.
class ChildProcess {
public:
    struct Setup {
        std::vector<std::string> arguments;  // the program first
        std::filesystem::path workingFolder;
        std::filesystem::path outputFile;
        // Variables to set (a value) or to remove (nullopt) in this process's environment.
        std::map<std::string, std::optional<std::string>> environment;
    };

    explicit ChildProcess(Setup setup);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Signal(int signal) const;
    // The exit code, or nullopt when the child ended through a signal or did not end in time.
    std::optional<int> Wait(std::chrono::seconds timeout = std::chrono::seconds(60));
    std::string Output() const;

private:
    Setup setup_;
    pid_t pid_ = -1;
};

// Runs the program to its end and gives the exit code (nullopt when it did not exit).
std::optional<int> RunToEnd(ChildProcess::Setup setup);

// The whole text of a file, empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);

}  // namespace app_test
