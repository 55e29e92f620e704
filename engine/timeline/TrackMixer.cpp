/*
 * Maps each track kind's name to the factory that makes its mixers.
 */
#include "engine/timeline/TrackMixer.hpp"

#include <map>

#include "engine/core/App.hpp"

namespace engine {
namespace {

struct TrackKindRegistry {
    std::map<std::string, TrackMixerFactory, std::less<>> byKind;
};

}  // namespace

namespace TimelineTrackKinds {

void Register(std::string kind, TrackMixerFactory factory) {
    AppStatic<TrackKindRegistry>::Get().byKind[std::move(kind)] = std::move(factory);
}

// The pointer leads into the map: adding other kinds leaves it valid, while registering the same
// kind again changes the factory behind it.
const TrackMixerFactory* Find(std::string_view kind) {
    const auto& byKind = AppStatic<TrackKindRegistry>::Get().byKind;
    const auto it = byKind.find(kind);
    return it == byKind.end() ? nullptr : &it->second;
}

}  // namespace TimelineTrackKinds

}  // namespace engine
