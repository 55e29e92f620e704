#include "tests/support/TestApp.hpp"

#include <unistd.h>
#include <atomic>
#include <random>
#include <string>

namespace testing_support {

TempFolder::TempFolder() {
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    do {
        path_ = base / ("driftwood-test-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
    } while (std::filesystem::exists(path_));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

engine::AppOptions TestAppOptions(const std::filesystem::path& dataFolder) {
    engine::AppOptions options;
    options.dataFolder = dataFolder.string();
    options.logToStderr = true;
    return options;
}

AppTest::AppTest() : app_(std::make_unique<engine::App>(TestAppOptions(data_.path()))) {
    // Tests read the capture; expected errors would only clutter the output.
    app_->log().SetStderr(false);
    app_->log().StartCapture();
}

}  // namespace testing_support
