#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.hpp"

namespace app_test {

// The reference backend run as a child process on a free loopback port, its database in `folder`.
class BackendProcess {
public:
    // `options` follow the database and port options on its command line.
    explicit BackendProcess(const std::filesystem::path& folder,
                            const std::vector<std::string>& options = {});

    // "http://127.0.0.1:port"; empty when it did not start.
    const std::string& url() const { return url_; }
    // Its request log and messages so far.
    std::string Output() const { return ReadText(output_); }
    // How many request lines start with `methodAndPath` ("POST /auth/public/register").
    int Requests(const std::string& methodAndPath) const;
    // Stops it with SIGTERM; true when it said so and exited with 0.
    bool Stop();

private:
    std::filesystem::path output_;
    std::unique_ptr<ChildProcess> process_;
    std::string url_;
};

}  // namespace app_test
