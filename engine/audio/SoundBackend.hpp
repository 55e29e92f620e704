#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Attributes3D.hpp"

namespace engine {

// An event parameter's value as a voice is heard.
struct SoundVoiceParameter {
    std::string name{};
    float value = 0.0f;
};

// One sound heard in a mix: an event instance of the sound system, or an engine audio source's
// clip.
struct SoundVoice {
    enum class Kind { Event, Source };
    Kind kind = Kind::Event;
    std::string name{};  // event path or clip name
    Vector3 position{0.0f, 0.0f, 0.0f};
    float volume = 1.0f;  // everything applied: instance, event, buses, fade, listener volume
    uint64_t id = 0;      // the same in every frame of one instance or one shot, and on a restart
    bool is3D = true;
    double positionMs = 0.0;                        // how far it has played
    std::vector<SoundVoiceParameter> parameters{};  // the event's, in declaration order
};

// What the mixer makes of one frame: the audible voices in start order and the listeners.
struct SoundMix {
    std::vector<SoundVoice> voices{};
    std::vector<Attributes3D> listeners{};
    bool suspended = false;
};

// Where the sound system sends what it plays.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // A voice begins (also when an instance restarts).
    virtual void Started(const SoundVoice& voice) = 0;
    // Once a frame, after the sound system's update.
    virtual void Mixed(const SoundMix& mix) = 0;
};

// Keeps what played, so tests can read it.
class RecordingSoundBackend final : public SoundBackend {
public:
    void Started(const SoundVoice& voice) override { started.push_back(voice); }
    void Mixed(const SoundMix& mix) override { lastMix = mix; }

    std::vector<SoundVoice> started;
    SoundMix lastMix;
};

}  // namespace engine
