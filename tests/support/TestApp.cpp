#include "tests/support/TestApp.hpp"

#include <unistd.h>
#include <atomic>
#include <random>
#include <string>

namespace testing_support {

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
