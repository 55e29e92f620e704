/*
 * Implements the handles that game code holds on events, instances and buses. The state itself
 * lives elsewhere: an instance or bus handle holds a weak pointer, looks the state up on each call
 * and falls back to a neutral result when it is gone. Start, Stop and the setters mostly just
 * write fields of that state, while MixVolume and Voice turn the fields into what a listener
 * should hear. Parameters are reached by id or by name through the same templates.
 */
#include "engine/audio/EventInstance.hpp"

#include <algorithm>

#include "engine/audio/SoundState.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"

namespace engine {
namespace {

std::string DescribeParameter(ParameterId id) {
    return "with the id " + std::to_string(id.data1) + ":" + std::to_string(id.data2);
}
std::string DescribeParameter(std::string_view name) {
    return "'" + std::string(name) + "'";
}

// The parameter's index, or -1 with a logged error.
template <class Key>
int FindOrReport(const EventInstanceState& instance, Key key) {
    const int index = instance.event->FindParameter(key);
    if (index < 0)
        LogError("Sound: the event '" + instance.event->declaration.path + "' has no parameter " +
                 DescribeParameter(key));
    return index;
}

template <class Key>
void SetParameterValue(EventInstanceState* instance, Key key, float value, bool ignoreSeekSpeed) {
    if (!instance) return;
    const int index = FindOrReport(*instance, key);
    if (index < 0) return;
    const SoundParameterDeclaration& declaration = instance->event->declaration.parameters[index];
    // The index found in the event also picks the value in the instance, so both lists must keep
    // the same order and length.
    ParameterValue& parameter = instance->parameters[static_cast<size_t>(index)];
    // Only the target is set here, and current stays behind while a seek speed applies. With a
    // range of 0 to 1, a value of 3 gives a target of 1.
    parameter.target = std::clamp(value, declaration.minimum, declaration.maximum);
    if (ignoreSeekSpeed || declaration.seekSpeed <= 0.0f) parameter.current = parameter.target;
}

template <class Key>
float ParameterValueOf(const EventInstanceState* instance, Key key) {
    if (!instance) return 0.0f;
    const int index = FindOrReport(*instance, key);
    // Reads give the current value, so during a seek the result differs from the value last set.
    return index < 0 ? 0.0f : instance->parameters[static_cast<size_t>(index)].current;
}

}  // namespace

// The position in parameterIds is used by callers as an index into declaration.parameters, so the
// ids must be stored in the order of the declaration.
int EventDescriptionState::FindParameter(ParameterId parameterId) const {
    const auto it = std::find(parameterIds.begin(), parameterIds.end(), parameterId);
    return it == parameterIds.end() ? -1 : static_cast<int>(it - parameterIds.begin());
}

int EventDescriptionState::FindParameter(std::string_view name) const {
    const auto& parameters = declaration.parameters;
    const auto it = std::find_if(parameters.begin(), parameters.end(),
                                 [&](const SoundParameterDeclaration& p) { return p.name == name; });
    return it == parameters.end() ? -1 : static_cast<int>(it - parameters.begin());
}

float EventInstanceState::MixVolume() const {
    // The fade counts only while stopping, and the test for a positive length avoids a division by
    // zero. With a fade of 500 ms and 125 ms remaining, fade is 0.25; an instance volume of 1, an
    // event volume of 0.8 and a bus at 0.5 then give 0.1.
    const float fadeOut = static_cast<float>(event->declaration.fadeOutMs);
    const float fade = state == PlaybackState::Stopping && fadeOut > 0.0f
                           ? static_cast<float>(fadeRemainingMs) / fadeOut
                           : 1.0f;
    return volume * event->declaration.volume * event->bus->EffectiveVolume() * fade;
}

SoundVoice EventInstanceState::Voice() const {
    const SoundEventDeclaration& declaration = event->declaration;
    SoundVoice voice{SoundVoice::Kind::Event, declaration.path, attributes.position, MixVolume()};
    voice.id = voiceId;
    voice.is3D = declaration.is3D;
    voice.positionMs = positionMs;
    // Names come from the declaration and values from the instance, paired by index; the values
    // are the current ones, not the targets.
    for (size_t i = 0; i < parameters.size(); ++i)
        voice.parameters.push_back({declaration.parameters[i].name, parameters[i].current});
    return voice;
}

Guid EventDescription::id() const {
    return state_ ? state_->id : Guid{};
}
std::string EventDescription::path() const {
    return state_ ? state_->declaration.path : std::string();
}
int32_t EventDescription::lengthMs() const {
    return state_ ? state_->declaration.lengthMs : 0;
}
// An empty description is neither a one-shot nor 3D, so a false result here does not prove that
// the event loops.
bool EventDescription::isOneShot() const {
    return state_ && !state_->declaration.loop;
}
bool EventDescription::is3D() const {
    return state_ && state_->declaration.is3D;
}

EventInstance EventDescription::CreateInstance() const {
    if (!state_) return EventInstance();
    return SoundSystem::Get().MakeInstance(state_);
}

// A released instance counts as gone even if its state still exists, for instance while it plays
// out. Every public call passes through here, which is what makes a released handle inert.
EventInstanceState* EventInstance::Live() const {
    EventInstanceState* instance = state_.lock().get();
    return instance && !instance->released ? instance : nullptr;
}

EventDescription EventInstance::description() const {
    const EventInstanceState* instance = Live();
    return instance ? EventDescription(instance->event) : EventDescription();
}

void EventInstance::Start() {
    EventInstanceState* instance = Live();
    if (!instance) return;
    // An attached instance takes its object's place before it is announced, so the announced voice
    // does not carry an old position.
    if (instance->attachedTo) instance->attributes = To3DAttributes(*instance->attachedTo);
    // Starting also cancels a running fade-out. The paused flag, the volume and the parameters are
    // left as they were, so a paused instance stays paused.
    instance->state = PlaybackState::Playing;
    instance->positionMs = 0.0;
    instance->fadeRemainingMs = 0.0;
    instance->system->Announce(instance->Voice());
}

void EventInstance::Stop(StopMode mode) {
    EventInstanceState* instance = Live();
    if (!instance || instance->state == PlaybackState::Stopped) return;
    const int32_t fadeOutMs = instance->event->declaration.fadeOutMs;
    if (mode == StopMode::Immediate || fadeOutMs <= 0) {
        // An immediate stop also cuts short a fade that is already running.
        instance->state = PlaybackState::Stopped;
    } else if (instance->state == PlaybackState::Playing) {
        // Only a playing instance enters the fade. A second Stop with fade-out during the fade
        // matches neither branch, so the remaining time is not set back to the full length.
        instance->state = PlaybackState::Stopping;
        instance->fadeRemainingMs = fadeOutMs;
    }
}

void EventInstance::Release() {
    // Later calls through any handle to this instance find nothing, so whatever has to be stopped
    // or set must be dealt with before the release.
    if (EventInstanceState* instance = Live()) instance->system->Release(*instance);
}

void EventInstance::SetPaused(bool paused) {
    if (EventInstanceState* instance = Live()) instance->paused = paused;
}
bool EventInstance::paused() const {
    const EventInstanceState* instance = Live();
    return instance && instance->paused;
}
PlaybackState EventInstance::playbackState() const {
    const EventInstanceState* instance = Live();
    return instance ? instance->state : PlaybackState::Stopped;
}

void EventInstance::SetVolume(float volume) {
    // Only the lower end is limited; a volume above 1 is kept and amplifies.
    if (EventInstanceState* instance = Live()) instance->volume = std::max(0.0f, volume);
}
float EventInstance::volume() const {
    const EventInstanceState* instance = Live();
    return instance ? instance->volume : 0.0f;
}

void EventInstance::SetParameter(ParameterId id, float value, bool ignoreSeekSpeed) {
    SetParameterValue(Live(), id, value, ignoreSeekSpeed);
}
void EventInstance::SetParameter(std::string_view name, float value, bool ignoreSeekSpeed) {
    SetParameterValue(Live(), name, value, ignoreSeekSpeed);
}
float EventInstance::GetParameter(ParameterId id) const {
    return ParameterValueOf(Live(), id);
}
float EventInstance::GetParameter(std::string_view name) const {
    return ParameterValueOf(Live(), name);
}

void EventInstance::Set3DAttributes(const Attributes3D& attributes) {
    if (EventInstanceState* instance = Live()) instance->attributes = attributes;
}
Attributes3D EventInstance::attributes3D() const {
    const EventInstanceState* instance = Live();
    return instance ? instance->attributes : Attributes3D{};
}

void EventInstance::AttachTo(Transform& transform) {
    EventInstanceState* instance = Live();
    if (!instance) return;
    instance->attachedTo = Ref<Transform>(transform);
    // The attributes are taken at once, so the instance has the right place even before the next
    // frame. After Detach it keeps the last ones.
    instance->attributes = To3DAttributes(transform);
}

void EventInstance::Detach() {
    if (EventInstanceState* instance = Live()) instance->attachedTo.Reset();
}

std::string Bus::path() const {
    const auto bus = state_.lock();
    return bus ? bus->path : std::string();
}
void Bus::SetVolume(float volume) {
    // The lock holds the bus state for the length of the call. A bus that is gone ignores changes
    // and reads as an empty path, volume 0 and not paused.
    if (const auto bus = state_.lock()) bus->volume = std::max(0.0f, volume);
}
float Bus::volume() const {
    const auto bus = state_.lock();
    return bus ? bus->volume : 0.0f;
}
void Bus::SetPaused(bool paused) {
    if (const auto bus = state_.lock()) bus->paused = paused;
}
bool Bus::paused() const {
    const auto bus = state_.lock();
    return bus && bus->paused;
}

}  // namespace engine
