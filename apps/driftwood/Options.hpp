#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace driftwood {

struct Options {
    std::optional<std::string> dataFolder;
    bool headless = false;
    std::optional<int> frames;
    std::optional<float> seconds;
    float frameDeltaTime = 1.0f / 30.0f;
    uint32_t seed = 0;
    // PNG file the window's last frame is written to when the run ends.
    std::optional<std::string> screenshot;
    // The online services' backend; none: the data folder's backend.url, else offline.
    std::optional<std::string> backend;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
std::string Usage();
std::string VersionText();

// The frames the run lasts: --frames, else --seconds at --dt rounded up; none without either.
std::optional<int> FrameLimit(const Options& options);

}  // namespace driftwood
