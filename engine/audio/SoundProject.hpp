#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

inline constexpr const char* kMasterBusPath = "bus:/";

// "bus:/" for a bus right under the master bus, else the path up to its last "/".
std::string ParentBusPath(const std::string& busPath);

struct SoundParameterDeclaration {
    std::string name{};
    float minimum = 0.0f;
    float maximum = 1.0f;
    float defaultValue = 0.0f;
    // Units per second at which the value moves toward a new target; 0 moves it at once.
    float seekSpeed = 0.0f;
};

// One event of the sound project. A one-shot ends by itself after its length; a loop plays until
// it is stopped. Stopping with fade-out lets it sound on for fadeOutMs.
struct SoundEventDeclaration {
    std::string path{};  // "event:/Folder/name"
    int32_t lengthMs = 0;
    bool loop = false;
    bool is3D = true;
    float volume = 1.0f;
    int32_t fadeOutMs = 0;
    std::string bus = kMasterBusPath;
    std::vector<SoundParameterDeclaration> parameters{};
};

// What content declares: the buses under the master bus ("bus:/MAIN FX", each after its parent)
// and the events.
struct SoundProject {
    std::vector<std::string> buses{};
    std::vector<SoundEventDeclaration> events{};

    // Malformed paths, duplicates, unknown buses, parameters whose range or default do not fit.
    std::vector<std::string> Problems() const;
};

}  // namespace engine
