#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/Attributes3D.hpp"
#include "engine/audio/Guid.hpp"
#include "engine/audio/SoundIds.hpp"

namespace engine {

class Transform;
class EventInstance;
struct EventDescriptionState;
struct EventInstanceState;
struct BusState;

enum class PlaybackState { Playing, Stopping, Stopped };
enum class StopMode { AllowFadeout = 0, Immediate = 1 };

// An event of the loaded sound project; an empty description when the lookup failed.
class EventDescription {
public:
    EventDescription() = default;

    bool isValid() const { return state_ != nullptr; }
    Guid id() const;
    std::string path() const;
    int32_t lengthMs() const;
    bool isOneShot() const;
    bool is3D() const;
    // An empty handle for an empty description.
    EventInstance CreateInstance() const;

private:
    friend class SoundSystem;
    friend class EventInstance;
    explicit EventDescription(std::shared_ptr<const EventDescriptionState> state)
        : state_(std::move(state)) {}

    std::shared_ptr<const EventDescriptionState> state_;
};

// A handle on one playing (or ready) copy of an event. A stopped instance can start again;
// after Release the handle is invalid and every call on it does nothing. Starting a playing
// instance restarts it.
class EventInstance {
public:
    EventInstance() = default;

    bool isValid() const { return Live() != nullptr; }
    EventDescription description() const;

    void Start();
    void Stop(StopMode mode = StopMode::AllowFadeout);
    // The instance is freed once it is stopped (at once when it already is).
    void Release();

    void SetPaused(bool paused);
    bool paused() const;
    PlaybackState playbackState() const;

    void SetVolume(float volume);
    float volume() const;

    // Values are clamped to the parameter's range and move toward the new value at its seek
    // speed unless told to ignore it. An unknown parameter is logged and ignored (reads give 0).
    void SetParameter(ParameterId id, float value, bool ignoreSeekSpeed = false);
    void SetParameter(std::string_view name, float value, bool ignoreSeekSpeed = false);
    float GetParameter(ParameterId id) const;
    float GetParameter(std::string_view name) const;

    void Set3DAttributes(const Attributes3D& attributes);
    Attributes3D attributes3D() const;
    // While attached the instance takes its object's position and facing every frame.
    void AttachTo(Transform& transform);
    void Detach();

    bool operator==(const EventInstance& other) const { return Live() == other.Live(); }

private:
    friend class SoundSystem;
    explicit EventInstance(std::weak_ptr<EventInstanceState> state) : state_(std::move(state)) {}
    EventInstanceState* Live() const;

    std::weak_ptr<EventInstanceState> state_;
};

// A mixer bus: its volume and pause apply to every event routed through it or its sub-buses.
class Bus {
public:
    Bus() = default;

    bool isValid() const { return !state_.expired(); }
    std::string path() const;
    void SetVolume(float volume);
    float volume() const;
    void SetPaused(bool paused);
    bool paused() const;

private:
    friend class SoundSystem;
    explicit Bus(std::weak_ptr<BusState> state) : state_(std::move(state)) {}

    std::weak_ptr<BusState> state_;
};

}  // namespace engine
