#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/Attributes3D.hpp"
#include "engine/audio/EventInstance.hpp"
#include "engine/audio/SoundBackend.hpp"
#include "engine/audio/SoundProject.hpp"
#include "engine/core/EnabledList.hpp"

namespace engine {

class AudioSource;

// The app's event-based sound system: the loaded project's events and buses, the instances,
// the listeners and the mixer. It advances on the app's own clock after LateUpdate, unaffected
// by the time scale, and hands each frame's mix to its back end.
class SoundSystem {
public:
    static constexpr int32_t kMaxListeners = 8;

    // The current app's sound system, made on first use.
    static SoundSystem& Get();

    SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    ~SoundSystem();

    // Adds the project's buses and events (an event of a known path is replaced for new
    // instances). A project with problems is refused, each problem logged.
    bool LoadProject(const SoundProject& project);

    // The id of a path the project has; the null id, with a logged error, for any other.
    Guid LookupId(std::string_view eventPath) const;
    // Empty descriptions and handles, with a logged error, for events the project does not have.
    EventDescription GetEvent(const Guid& id) const;
    EventDescription GetEvent(std::string_view eventPath) const;
    EventInstance CreateInstance(const Guid& id);
    EventInstance CreateInstance(std::string_view eventPath);
    Bus GetBus(std::string_view busPath) const;

    // Pauses or resumes every event (through the master bus).
    void PauseAllEvents(bool paused);
    // A suspended mixer sounds nothing and its instances stand still.
    void SuspendMixer() { suspended_ = true; }
    void ResumeMixer() { suspended_ = false; }
    bool mixerSuspended() const { return suspended_; }

    int32_t numListeners() const { return numListeners_; }
    // From 1 to kMaxListeners; other counts are logged and clamped.
    void SetNumListeners(int32_t count);
    void SetListenerAttributes(int32_t index, const Attributes3D& attributes);
    Attributes3D listenerAttributes(int32_t index) const;

    // The engine listener's volume over the engine audio sources (0 to 1).
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    void SetBackend(std::shared_ptr<SoundBackend> backend) { backend_ = std::move(backend); }

    // One mixer step of `deltaSeconds`; the frame hook calls it with the unscaled frame time.
    void Update(float deltaSeconds);

private:
    friend class EventDescription;
    friend class EventInstance;
    friend class AudioSource;

    EventInstance MakeInstance(std::shared_ptr<const EventDescriptionState> event);
    void Announce(const SoundVoice& voice) const;
    void Release(EventInstanceState& instance);
    void Advance(EventInstanceState& instance, double deltaMs) const;
    SoundMix Mix() const;
    uint64_t NewVoiceId() { return nextVoiceId_++; }

    std::map<std::string, std::shared_ptr<BusState>, std::less<>> buses_;
    std::unordered_map<Guid, std::shared_ptr<const EventDescriptionState>, GuidHash> events_;
    std::map<std::string, Guid, std::less<>> idsByPath_;
    std::vector<std::shared_ptr<EventInstanceState>> instances_;  // in creation order
    EnabledList<AudioSource> sources_;
    std::array<Attributes3D, kMaxListeners> listeners_{};
    std::shared_ptr<SoundBackend> backend_;
    int32_t numListeners_ = 1;
    float listenerVolume_ = 1.0f;
    bool suspended_ = false;
    uint64_t nextVoiceId_ = 1;
};

}  // namespace engine
