#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ads/TestAd.hpp"

namespace driftwood {

// One room server the game may connect to: its region code and "HOST:PORT".
struct RoomServerAddress {
    std::string region;
    std::string endpoint;
};

struct Options {
    std::optional<std::string> dataFolder;
    bool headless = false;
    std::optional<int> frames;
    std::optional<float> seconds;
    float frameDeltaTime = 1.0f / 30.0f;
    uint32_t seed = 0;
    // PNG file the window's last frame is written to when the run ends.
    std::optional<std::string> screenshot;
    // The window draws frames as fast as they come and logs the frame rate each second.
    bool unthrottled = false;
    // --rooms: the room servers by region; none leaves the game offline.
    std::vector<RoomServerAddress> rooms;
    // --room-token: the file holding the signed token that room servers run with --auth ask for.
    std::optional<std::string> roomTokenFile;
    // --open-url: the address the game is opened with (an invite link).
    std::optional<std::string> openUrl;
    // The online services' backend; none: the data folder's backend.url, else offline.
    std::optional<std::string> backend;
    // How the local test ad answers; none: the headless run takes the reward, the window waits for
    // the player.
    std::optional<engine::services::ads::TestAdAnswer> ads;
    // --hub: the event-socket hub server's address; none: the scene's.
    std::optional<std::string> hub;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
// "eu=HOST:PORT[,us=HOST:PORT]"; the error names the bad entry.
std::vector<RoomServerAddress> ParseRoomServers(const std::string& text, std::string& error);
std::string Usage();
std::string VersionText();

// The frames the run lasts: --frames, else --seconds at --dt rounded up; none without either.
std::optional<int> FrameLimit(const Options& options);

}  // namespace driftwood
