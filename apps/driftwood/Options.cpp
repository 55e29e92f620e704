/*
 * Turns the game's command line into options or one error text, and works out how many frames a
 * run may last. The loop checks each option alone and stops at the first error; rules that join
 * two options are checked after it, so their order on the command line does not matter. The frame
 * limit relies on those checks having passed.
 */
#include "Options.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "game/GameInfo.hpp"

namespace driftwood {
namespace {

// Succeeds only when the whole text is the number, so "12x", " 12" and "+12" fail, as do values
// out of range for T and a minus sign for unsigned types. `out` may have been written even on
// failure: "12x" leaves 12 in it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// The frame count of a --seconds run before it is cut to an int; the small allowance keeps a
// whole number of frames from rounding up to one more through float noise.
double SecondsInFrames(float seconds, float frameDeltaTime) {
    // As floats, 0.3 / 0.1 is about 3.00000007, which would round up to 4 frames; less the
    // allowance it gives 3. A true part of a frame still counts: 0.25 / 0.1 gives 3.
    return std::ceil(static_cast<double>(seconds) / frameDeltaTime - 1e-4);
}

bool IsRegionCode(const std::string& text) {
    // The empty test is needed because all_of is true for an empty text. Capitals and digits are
    // refused, so "EU" and "eu1" fail.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

// Reads the comma-separated list entry by entry. "eu=localhost:5055" gives region "eu" and address
// "localhost:5055", with the port kept in the text after it was checked. On an error the entries
// read so far are still returned, so callers must look at `error` first.
std::vector<RoomServerAddress> ParseRoomServers(const std::string& text, std::string& error) {
    std::vector<RoomServerAddress> servers;
    size_t start = 0;
    // The `<=` lets an empty last entry through to the check, so an empty text and a trailing
    // comma are errors and not silently skipped.
    while (error.empty() && start <= text.size()) {
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string entry = text.substr(start, end - start);
        start = end + 1;
        const size_t equals = entry.find('=');
        // The last colon starts the port, so a host may hold colons itself.
        const size_t colon = entry.rfind(':');
        uint16_t port = 0;
        const std::string region = entry.substr(0, std::min(equals, entry.size()));
        // `colon < equals + 2` demands at least one character of host: in "eu=:5055" the colon is
        // at 3, below 2 + 2. The npos tests come first because the sum would wrap without them.
        // The port's 16-bit type refuses 70000, and 0 is refused separately.
        if (equals == std::string::npos || colon == std::string::npos || colon < equals + 2 ||
            !IsRegionCode(region) || !ParseNumber(entry.substr(colon + 1), port) || port == 0) {
            error = "--rooms needs REGION=HOST:PORT entries separated by commas, not '" + entry + "'";
        } else if (std::any_of(servers.begin(), servers.end(),
                               [&](const RoomServerAddress& s) { return s.region == region; })) {
            error = "--rooms names the region '" + region + "' twice";
        } else {
            servers.push_back({region, entry.substr(equals + 1)});
        }
    }
    return servers;
}

// Written by hand, apart from the parser: a new option needs a line here and a branch in
// ParseOptions, and the defaults named here must follow the code.
std::string Usage() {
    return "Usage: driftwood [options]\n"
           "  --data DIR     persistent data folder (default: $DRIFTWOOD_DATA, else "
           "$XDG_DATA_HOME/driftwood, else ~/.local/share/driftwood)\n"
           "  --headless     run without a window\n"
           "  --frames N     quit after N frames\n"
           "  --seconds S    quit after S seconds of simulated time\n"
           "  --dt SECONDS   simulated time per frame (default 1/30)\n"
           "  --seed N       seed of the shared random generator (default 0)\n"
           "  --version      show the version\n"
           "  --screenshot FILE  write the last frame as PNG when the run ends (not with --headless)\n"
           "  --unthrottled  draw frames as fast as they come, logging the frame rate each second (a "
           "software renderer draws on all its threads; paced, on one)\n"
           "  --rooms REGION=HOST:PORT[,REGION=HOST:PORT]  room servers for co-op play (driftwood-server)\n"
           "  --room-token FILE  the signed token (EXPIRY.SIGNATURE, for this player's user id) that room "
           "servers run with --auth ask for\n"
           "  --open-url URL open the game with an address, such as a shared invite link\n"
           "  --backend URL  the online services' backend (default: the first line of backend.url in "
           "the data folder; none: offline)\n"
           "  --ads reward|skip|fail|none  how the local test ad answers (default: reward headless, "
           "the player in the window)\n"
           "  --hub URL      the online hub's server (default http://127.0.0.1:3001; other hosts need "
           "wss://)\n"
           "  --help         show this text\n";
}

std::string VersionText() {
    return "driftwood " + std::string(game::GameInfo::kVersion) + "\n";
}

// A frame count wins over a time when both are given, and nothing means no limit. The cast to int
// holds only for options that ParseOptions accepted, since it refuses counts above the largest
// int.
std::optional<int> FrameLimit(const Options& options) {
    if (options.frames) return options.frames;
    if (options.seconds) return static_cast<int>(SecondsInFrames(*options.seconds, options.frameDeltaTime));
    return std::nullopt;
}

// Walks the arguments once. A repeated option keeps its last value, --rooms replacing the whole
// list. --help and --version do not stop the walk, so an error after them is still found.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
        const std::string& arg = arguments[i];
        // The option's value, or empty (with the error set) when it is missing.
        auto value = [&]() -> std::optional<std::string> {
            // Moves the loop's index past the value, which is taken even when it looks like an
            // option. `arg` stays bound to the option itself, so later messages still name it.
            if (i + 1 < arguments.size()) return arguments[++i];
            parsed.error = "missing value after " + arg;
            return std::nullopt;
        };
        // A number accepted by `valid`, or the error naming what the option needs.
        auto number = [&]<class T>(T& out, auto valid, const char* needs) {
            // A missing value has set its own error already, so the caller gets just false and
            // that text stays.
            const auto text = value();
            if (!text) return false;
            if (ParseNumber(*text, out) && valid(out)) return true;
            parsed.error = arg + " needs " + needs + ", not '" + *text + "'";
            return false;
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data") {
            if (const auto text = value()) {
                if (text->empty())
                    parsed.error = "--data needs a folder, not an empty text";
                else
                    o.dataFolder = *text;
            }
        } else if (arg == "--frames") {
            // The numeric options parse into a local first, because a refused text may already
            // have written to it; the option changes only on success.
            int frames = 0;
            if (number(
                    frames, [](int f) { return f >= 0; }, "a whole number of frames"))
                o.frames = frames;
        } else if (arg == "--seconds") {
            float seconds = 0;
            // from_chars reads "inf" and "nan" as floats, so the finite test is needed besides the
            // sign.
            if (number(
                    seconds, [](float s) { return std::isfinite(s) && s >= 0; }, "a non-negative number"))
                o.seconds = seconds;
        } else if (arg == "--dt") {
            float dt = 0;
            // 0 is refused because the frame time is a divisor in SecondsInFrames; 1 itself is
            // accepted.
            if (number(
                    dt, [](float d) { return std::isfinite(d) && d > 0 && d <= 1; },
                    "a frame time in seconds between 0 and 1"))
                o.frameDeltaTime = dt;
        } else if (arg == "--seed") {
            uint32_t seed = 0;
            if (number(
                    seed, [](uint32_t) { return true; }, "a non-negative whole number"))
                o.seed = seed;
        } else if (arg == "--rooms") {
            // The list parser writes straight into the shared error, which ends the loop.
            if (const auto text = value()) o.rooms = ParseRoomServers(*text, parsed.error);
        } else if (arg == "--room-token") {
            if (const auto text = value()) o.roomTokenFile = *text;
        } else if (arg == "--open-url") {
            if (const auto text = value()) o.openUrl = *text;
        } else if (arg == "--backend") {
            if (const auto text = value()) o.backend = *text;
        } else if (arg == "--ads") {
            if (const auto text = value()) {
                o.ads = engine::services::ads::ParseTestAdAnswer(*text);
                // An unknown answer leaves the option empty, which serves as the failure sign
                // here.
                if (!o.ads) parsed.error = "--ads needs reward, skip, fail or none, not '" + *text + "'";
            }
        } else if (arg == "--hub") {
            if (const auto text = value()) o.hub = *text;
        } else if (arg == "--screenshot") {
            if (const auto text = value()) o.screenshot = *text;
        } else if (arg == "--unthrottled") {
            o.unthrottled = true;
        } else {
            parsed.error = "unknown option '" + arg + "'";
        }
    }
    // Compared as a double, before any cast: 1e9 seconds at 0.1 per frame would be about 1e10
    // frames, far more than an int holds. It applies even when --frames is also given.
    if (parsed.error.empty() && o.seconds &&
        SecondsInFrames(*o.seconds, o.frameDeltaTime) > std::numeric_limits<int>::max())
        parsed.error = "--seconds and --dt give more frames than a run can count (at most " +
                       std::to_string(std::numeric_limits<int>::max()) + ")";
    // Each check runs only while there is no error, so the first problem found is the one
    // reported.
    if (parsed.error.empty() && o.screenshot && o.headless)
        parsed.error = "--screenshot needs the window; leave out --headless";
    if (parsed.error.empty() && o.unthrottled && o.headless)
        parsed.error = "--unthrottled needs the window; leave out --headless";
    return parsed;
}

}  // namespace driftwood
