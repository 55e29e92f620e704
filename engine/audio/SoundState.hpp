/*
 * Holds the shared state behind buses, event descriptions and event instances. An instance keeps
 * its description alive, the description its bus, and a bus its parent, so volume and pause can be
 * resolved by walking up that chain.
 */
#pragma once

// Internal to engine/audio: what the handles point at.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/EventInstance.hpp"
#include "engine/audio/SoundBackend.hpp"
#include "engine/audio/SoundProject.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class SoundSystem;

struct BusState {
    std::string path;
    std::shared_ptr<BusState> parent;
    float volume = 1.0f;
    bool paused = false;

    // Volumes multiply up to the root: 0.5 under a parent at 0.5 gives 0.25.
    float EffectiveVolume() const { return volume * (parent ? parent->EffectiveVolume() : 1.0f); }
    bool EffectivelyPaused() const { return paused || (parent && parent->EffectivelyPaused()); }
};

struct EventDescriptionState {
    SoundEventDeclaration declaration;
    Guid id;
    std::vector<ParameterId> parameterIds;  // in declaration order
    std::shared_ptr<BusState> bus;

    // Index of the parameter, or -1.
    int FindParameter(ParameterId parameterId) const;
    int FindParameter(std::string_view name) const;
};

// SoundSystem::Advance moves current toward target at the parameter's seek speed.
struct ParameterValue {
    float current = 0.0f;
    float target = 0.0f;
};

struct EventInstanceState {
    SoundSystem* system = nullptr;
    uint64_t voiceId = 0;
    std::shared_ptr<const EventDescriptionState> event;
    PlaybackState state = PlaybackState::Stopped;
    bool paused = false;
    bool released = false;
    float volume = 1.0f;
    double positionMs = 0.0;
    double fadeRemainingMs = 0.0;
    Attributes3D attributes;
    // While set, its place overwrites attributes on every advance.
    Ref<Transform> attachedTo;
    std::vector<ParameterValue> parameters;

    bool Sounding() const { return state != PlaybackState::Stopped; }
    // A paused instance is still Sounding, so it keeps its place in the system's list, but it is
    // left out of the mix.
    bool Audible() const { return Sounding() && !paused && !event->bus->EffectivelyPaused(); }
    float MixVolume() const;
    // How the mixer hears it now.
    SoundVoice Voice() const;
};

}  // namespace engine
