#include "Options.hpp"

#include <charconv>
#include <cmath>

namespace driftwood {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

std::string Usage() {
    return "Usage: driftwood [options]\n"
           "  --data DIR     persistent data folder (default: $DRIFTWOOD_DATA, else "
           "~/.local/share/driftwood)\n"
           "  --headless     run without a window (the only mode for now)\n"
           "  --frames N     quit after N frames\n"
           "  --seconds S    quit after S seconds of simulated time\n"
           "  --dt SECONDS   simulated time per frame (default 1/30)\n"
           "  --seed N       seed of the shared random generator (default 0)\n"
           "  --help         show this text\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                parsed.error = "missing value after " + arg;
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data") {
            if (!value(text)) break;
            o.dataFolder = text;
        } else if (arg == "--frames") {
            int frames = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, frames) || frames < 0) {
                parsed.error = "--frames needs a whole number of frames, not '" + text + "'";
                break;
            }
            o.frames = frames;
        } else if (arg == "--seconds") {
            float seconds = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, seconds) || !std::isfinite(seconds) || seconds < 0) {
                parsed.error = "--seconds needs a non-negative number, not '" + text + "'";
                break;
            }
            o.seconds = seconds;
        } else if (arg == "--dt") {
            float dt = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, dt) || !std::isfinite(dt) || dt <= 0 || dt > 1) {
                parsed.error = "--dt needs a frame time in seconds between 0 and 1, not '" + text + "'";
                break;
            }
            o.frameDeltaTime = dt;
        } else if (arg == "--seed") {
            uint32_t seed = 0;
            if (!value(text)) break;
            if (!ParseNumber(text, seed)) {
                parsed.error = "--seed needs a non-negative whole number, not '" + text + "'";
                break;
            }
            o.seed = seed;
        } else {
            parsed.error = "unknown option '" + arg + "'";
            break;
        }
    }
    return parsed;
}

}  // namespace driftwood
