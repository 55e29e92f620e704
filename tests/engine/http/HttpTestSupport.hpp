#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/App.hpp"
#include "engine/tasks/Task.hpp"
#include "tests/support/StepUntil.hpp"

namespace http_testing {

using testing_support::StepUntilDone;

// Holds server handlers back until opened (or until five seconds pass).
class Gate {
public:
    void Open();
    void WaitOpen();

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// A port on 127.0.0.1 that never completes a connection: its accept queue is full.
class StalledListener {
public:
    StalledListener();
    ~StalledListener();
    int port() const { return port_; }

private:
    int listener_ = -1;
    int filler_ = -1;
    int port_ = 0;
};

// A self-signed certificate for 127.0.0.1 and its key, as PEM files in `folder`.
struct TestCertificate {
    std::filesystem::path certificateFile;
    std::filesystem::path privateKeyFile;
};
TestCertificate MakeTestCertificate(const std::filesystem::path& folder);

// A port on 127.0.0.1 where nothing listens.
int ClosedPort();

}  // namespace http_testing
