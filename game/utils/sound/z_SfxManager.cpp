/*
 * Starts sound events in two ways: released at once at a fixed position, or attached to an object
 * and kept in `playing` under its instance id. An attached sound stays in that map until a
 * StopAttached call takes it out. The map alone decides whether a path counts as playing on an
 * object. Both StopAttached forms end their instances through Finish.
 */
#include "game/utils/sound/z_SfxManager.hpp"

#include <algorithm>

#include "engine/audio/Attributes3D.hpp"
#include "engine/audio/SoundSystem.hpp"

namespace {

engine::EventInstance Create(const std::string& path, bool overrideVolume, float volume) {
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    engine::EventInstance instance = sound.CreateInstance(sound.LookupId(path));
    // Without the override, `volume` is ignored and the instance keeps the level it was created
    // with.
    if (overrideVolume) instance.SetVolume(volume);
    return instance;
}

// The predicate holds `path` by reference, so use it only while that string lives.
auto ByPath(const std::string& path) {
    return
        [&path](const std::pair<std::string, engine::EventInstance>& entry) { return entry.first == path; };
}

}  // namespace

void z_SfxManager::PlayOneShot(const std::string& path, const engine::Vector3& position, bool overrideVolume,
                               float volume) {
    engine::EventInstance instance = Create(path, overrideVolume, volume);
    instance.Set3DAttributes(engine::To3DAttributes(position));
    instance.Start();
    instance.Release();
}

bool z_SfxManager::IsPlaying(const std::string& eventPath, const engine::Transform* attachTo) const {
    if (!engine::IsAlive(attachTo)) return false;
    const auto held = playing.find(attachTo->GetInstanceID());
    // A sound that ended by itself still counts here until it is stopped.
    return held != playing.end() && std::any_of(held->second.begin(), held->second.end(), ByPath(eventPath));
}

void z_SfxManager::PlayOnceAttached(const std::string& path, engine::Transform* attachTo, bool overrideVolume,
                                    float volume) {
    // The same path is refused while held, but another path on this object starts beside it.
    if (!engine::IsAlive(attachTo) || IsPlaying(path, attachTo)) return;
    engine::EventInstance instance = Create(path, overrideVolume, volume);
    instance.AttachTo(*attachTo);
    instance.Start();
    playing[attachTo->GetInstanceID()].emplace_back(path, instance);
}

void z_SfxManager::StopAttached(const std::string& path, engine::Transform* attachTo,
                                engine::StopMode stopMode) {
    if (!engine::IsAlive(attachTo)) return;
    const auto held = playing.find(attachTo->GetInstanceID());
    if (held == playing.end()) return;
    const auto entry = std::find_if(held->second.begin(), held->second.end(), ByPath(path));
    if (entry == held->second.end()) return;
    Finish(entry->second, stopMode);
    // Only after this can PlayOnceAttached start the path here again. Finish has to come first,
    // because erasing invalidates `entry`.
    held->second.erase(entry);
}

void z_SfxManager::StopAttached(engine::Transform* attachTo, engine::StopMode stopMode) {
    if (!engine::IsAlive(attachTo)) return;
    const auto held = playing.find(attachTo->GetInstanceID());
    if (held == playing.end()) return;
    for (auto& [path, instance] : held->second) Finish(instance, stopMode);
    held->second.clear();
}

void z_SfxManager::Finish(engine::EventInstance& instance, engine::StopMode stopMode) {
    instance.Detach();
    instance.Stop(stopMode);
    instance.Release();
}
