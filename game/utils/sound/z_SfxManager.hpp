#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

// Plays sound events once at a position, or once per object and path attached to the object
// until it is stopped here. Which attached sounds are held comes from this bookkeeping alone.
class z_SfxManager : public z_Singleton<z_SfxManager> {
public:
    // The instances started per object (by instance id), per path, in start order.
    using Held = std::vector<std::pair<std::string, engine::EventInstance>>;

    // The instance is released right after its start, so it frees itself when it ends.
    void PlayOneShot(const std::string& path, const engine::Vector3& position, bool overrideVolume = false,
                     float volume = 1.0f);
    bool IsPlaying(const std::string& eventPath, const engine::Transform* attachTo) const;
    void PlayOnceAttached(const std::string& path, engine::Transform* attachTo, bool overrideVolume = false,
                          float volume = 1.0f);
    void StopAttached(const std::string& path, engine::Transform* attachTo,
                      engine::StopMode stopMode = engine::StopMode::AllowFadeout);
    void StopAttached(engine::Transform* attachTo,
                      engine::StopMode stopMode = engine::StopMode::AllowFadeout);

    // An object's entry, once made, stays, also when it is empty.
    std::map<int32_t, Held> playing;

private:
    static void Finish(engine::EventInstance& instance, engine::StopMode stopMode);
};
