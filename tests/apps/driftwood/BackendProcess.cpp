/*
 * Starts the backend on a port of its own choosing and learns everything else from the output file
 * it writes. The constructor waits for the line that announces the address, Requests counts lines
 * in the same file, and Stop looks there for the farewell.
 */
#include "BackendProcess.hpp"

#include <signal.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace app_test {

BackendProcess::BackendProcess(const std::filesystem::path& folder, const std::vector<std::string>& options)
    : output_(folder / "backend.out") {
    std::filesystem::create_directories(folder);
    std::vector<std::string> arguments{DRIFTWOOD_BACKEND_PATH, "--db", (folder / "backend.db").string(),
                                       "--port", "0"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    process_ = std::make_unique<ChildProcess>(ChildProcess::Setup{arguments, folder, output_, {}});
    const std::string marker = "listening on ";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // After ten seconds the constructor gives up and url_ stays empty, which callers must check.
    while (std::chrono::steady_clock::now() < giveUp) {
        const std::string output = Output();
        const size_t at = output.find(marker);
        // The line end is required too, so a half-written address is not taken.
        const size_t end = at == std::string::npos ? at : output.find('\n', at);
        if (end != std::string::npos) {
            url_ = output.substr(at + marker.size(), end - at - marker.size());
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int BackendProcess::Requests(const std::string& methodAndPath) const {
    std::istringstream lines(Output());
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(methodAndPath + " ")) ++count;
    return count;
}

bool BackendProcess::Stop() {
    // A second call returns false, as the process is already gone.
    if (!process_) return false;
    process_->Signal(SIGTERM);
    const std::optional<int> code = process_->Wait(std::chrono::seconds(10));
    process_.reset();
    // A timeout leaves code empty, which does not equal 0.
    return code == 0 && Output().find("stopped") != std::string::npos;
}

}  // namespace app_test
