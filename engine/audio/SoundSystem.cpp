/*
 * Runs the app's sound events: LoadProject fills the bus and event tables, MakeInstance creates
 * instances from them, and Update moves the instances on and hands the resulting mix to the back
 * end. An instance stays in the list until it is both released and stopped, whichever comes last.
 * Subscribing to the Sound render stage in the constructor is what drives Update each frame.
 */
#include "engine/audio/SoundSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/SoundState.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

SoundSystem& SoundSystem::Get() {
    return AppStatic<SoundSystem>::Get();
}

SoundSystem::SoundSystem() {
    // The master bus exists from construction on; PauseAllEvents and the parent lookups in
    // LoadProject use at() and would throw without it.
    buses_.emplace(kMasterBusPath, std::make_shared<BusState>(BusState{kMasterBusPath, nullptr}));
    App& app = App::Current();
    app.renderStage(RenderStage::Sound).Subscribe([this, &app] { Update(app.time().unscaledDeltaTime()); });
}

SoundSystem::~SoundSystem() = default;

bool SoundSystem::LoadProject(const SoundProject& project) {
    // Buses loaded before count as declared, ahead of the project's own.
    SoundProject checked;
    // The master bus is left out because Problems already counts it as declared, and buses the
    // project names again are left out so that loading them twice is not reported as a duplicate.
    for (const auto& [path, bus] : buses_)
        if (path != kMasterBusPath &&
            std::find(project.buses.begin(), project.buses.end(), path) == project.buses.end())
            checked.buses.push_back(path);
    checked.buses.insert(checked.buses.end(), project.buses.begin(), project.buses.end());
    checked.events = project.events;
    const std::vector<std::string> problems = checked.Problems();
    for (const std::string& problem : problems) LogError("Sound project: " + problem);
    // The tables are untouched up to here, so a refused project changes nothing.
    if (!problems.empty()) return false;

    // emplace leaves a bus that already exists as it is, so its volume, pause state and the events
    // pointing at it survive another load. The check above ensures that each parent is in the map
    // before its child.
    for (const std::string& path : project.buses)
        buses_.emplace(path, std::make_shared<BusState>(BusState{path, buses_.at(ParentBusPath(path))}));
    for (const SoundEventDeclaration& declaration : project.events) {
        auto event = std::make_shared<EventDescriptionState>();
        event->declaration = declaration;
        event->id = EventIdFromPath(declaration.path);
        for (const SoundParameterDeclaration& p : declaration.parameters)
            event->parameterIds.push_back(ParameterIdFromName(declaration.path, p.name));
        event->bus = buses_.at(declaration.bus);
        idsByPath_[declaration.path] = event->id;
        // Replaces only the table's reference. Existing instances hold the old description, so
        // their parameter values still match its declaration by index.
        events_[event->id] = std::move(event);
    }
    return true;
}

Guid SoundSystem::LookupId(std::string_view eventPath) const {
    const auto it = idsByPath_.find(eventPath);
    if (it != idsByPath_.end()) return it->second;
    LogError("Sound: no event at the path '" + std::string(eventPath) + "'");
    return Guid{};
}

EventDescription SoundSystem::GetEvent(const Guid& id) const {
    const auto it = events_.find(id);
    if (it != events_.end()) return EventDescription(it->second);
    LogError("Sound: no event with the id " + id.ToString());
    return EventDescription();
}

EventDescription SoundSystem::GetEvent(std::string_view eventPath) const {
    const Guid id = LookupId(eventPath);
    // LookupId has already logged the failure, so the null id is not looked up, which would log a
    // second error.
    return id.IsNull() ? EventDescription() : GetEvent(id);
}

EventInstance SoundSystem::CreateInstance(const Guid& id) {
    return GetEvent(id).CreateInstance();
}

EventInstance SoundSystem::CreateInstance(std::string_view eventPath) {
    return GetEvent(eventPath).CreateInstance();
}

EventInstance SoundSystem::MakeInstance(std::shared_ptr<const EventDescriptionState> event) {
    auto instance = std::make_shared<EventInstanceState>();
    instance->system = this;
    instance->voiceId = NewVoiceId();
    // Values are stored in declaration order, since Advance pairs them with the declarations by
    // index. Current and target both start at the default, so nothing seeks at first.
    for (const SoundParameterDeclaration& p : event->declaration.parameters)
        instance->parameters.push_back({p.defaultValue, p.defaultValue});
    instance->event = std::move(event);
    instances_.push_back(instance);
    return EventInstance(instance);
}

Bus SoundSystem::GetBus(std::string_view busPath) const {
    const auto it = buses_.find(busPath);
    if (it != buses_.end()) return Bus(it->second);
    LogError("Sound: no bus at the path '" + std::string(busPath) + "'");
    return Bus();
}

void SoundSystem::PauseAllEvents(bool paused) {
    // Only the master bus's flag changes, so a bus or instance paused on its own stays paused
    // after a resume.
    buses_.at(kMasterBusPath)->paused = paused;
}

void SoundSystem::SetNumListeners(int32_t count) {
    if (count < 1 || count > kMaxListeners)
        LogError("Sound: " + std::to_string(count) + " listeners asked for; 1 to " +
                 std::to_string(kMaxListeners) + " are possible");
    numListeners_ = std::clamp(count, 1, kMaxListeners);
}

void SoundSystem::SetListenerAttributes(int32_t index, const Attributes3D& attributes) {
    if (index < 0 || index >= numListeners_) {
        LogError("Sound: there is no listener " + std::to_string(index));
        return;
    }
    listeners_[static_cast<size_t>(index)] = attributes;
}

Attributes3D SoundSystem::listenerAttributes(int32_t index) const {
    // Reading an inactive listener gives default attributes without logging, unlike setting one.
    if (index < 0 || index >= numListeners_) return Attributes3D{};
    return listeners_[static_cast<size_t>(index)];
}

void SoundSystem::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SoundSystem::Announce(const SoundVoice& voice) const {
    if (backend_) backend_->Started(voice);
}

// A sounding instance plays on after release, at its last place because the attachment is dropped,
// and Update removes it once it stops. A stopped one leaves the list at once, which may destroy
// it, so the reference must not be used after this call unless the caller shares ownership.
void SoundSystem::Release(EventInstanceState& instance) {
    instance.released = true;
    instance.attachedTo.Reset();
    if (!instance.Sounding()) std::erase_if(instances_, [&](const auto& i) { return i.get() == &instance; });
}

void SoundSystem::Advance(EventInstanceState& instance, double deltaMs) const {
    // Done before the audibility test, so a paused or stopped instance still follows its
    // transform.
    if (instance.attachedTo) instance.attributes = To3DAttributes(*instance.attachedTo);
    // Pausing also freezes parameter seeking, the playing position and a running fade-out.
    if (!instance.Audible()) return;
    const auto& parameters = instance.event->declaration.parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        ParameterValue& value = instance.parameters[i];
        const float step = parameters[i].seekSpeed * static_cast<float>(deltaMs / 1000.0);
        // min and max stop the value at the target: from 0 toward 1 at 2 units per second, 100 ms
        // gives 0.2, and a step past 1 ends at exactly 1.
        value.current = value.current < value.target ? std::min(value.target, value.current + step)
                                                     : std::max(value.target, value.current - step);
    }
    const SoundEventDeclaration& event = instance.event->declaration;
    instance.positionMs += deltaMs;
    // A stopping one-shot ends at the end of its fade or of its length, whichever comes first; a
    // loop ends only through the fade.
    if (instance.state == PlaybackState::Stopping) {
        instance.fadeRemainingMs -= deltaMs;
        if (instance.fadeRemainingMs <= 0.0) instance.state = PlaybackState::Stopped;
    }
    if (event.loop) {
        // Keeps the overshoot, so the loop stays in time: with a length of 1000 ms, 1010 becomes
        // 10. Problems refuses loops of length 0, so the divisor is not 0.
        instance.positionMs = std::fmod(instance.positionMs, static_cast<double>(event.lengthMs));
    } else if (instance.positionMs >= event.lengthMs) {
        instance.positionMs = event.lengthMs;
        instance.state = PlaybackState::Stopped;
    }
}

void SoundSystem::Update(float deltaSeconds) {
    if (!suspended_) {
        const double deltaMs = static_cast<double>(deltaSeconds) * 1000.0;
        // Copy: a back end or a moment may create instances meanwhile.
        const auto instances = instances_;
        for (const auto& instance : instances) Advance(*instance, deltaMs);
        // Runs after the advance, so a released instance that ended in this step goes at once.
        // Stopped instances not yet released stay.
        std::erase_if(instances_, [](const auto& i) { return i->released && !i->Sounding(); });
        for (AudioSource* source : sources_.Snapshot()) source->Advance(deltaSeconds);
    }
    // Called while suspended too, so the back end learns of the suspension. Mixing after the
    // advance keeps sounds that ended in this step out of the mix.
    if (backend_) backend_->Mixed(Mix());
}

SoundMix SoundSystem::Mix() const {
    SoundMix mix;
    mix.suspended = suspended_;
    // Only the active listeners are passed on, and they are filled in even when suspended; the
    // voices are then left empty.
    mix.listeners.assign(listeners_.begin(), listeners_.begin() + numListeners_);
    if (suspended_) return mix;
    for (const auto& instance : instances_)
        if (instance->Audible()) mix.voices.push_back(instance->Voice());
    // Audio sources add their voices after those of the event instances.
    for (AudioSource* source : sources_.Snapshot()) source->AddVoices(mix.voices);
    return mix;
}

}  // namespace engine
