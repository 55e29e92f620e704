#include "content/timelines/TimelineContent.hpp"

#include <memory>

#include "engine/core/App.hpp"
#include "engine/timeline/TimelineAsset.hpp"

namespace content {
namespace {

// The stand-in for the new game's cutscene is short: play follows within seconds.
constexpr double kNewGameCutsceneSeconds = 3.0;

std::shared_ptr<const engine::TimelineAsset> IntroCutscene() {
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->name = kIntroCutsceneTimeline;
    timeline->tracks = {{.name = "Signals", .signals = {{8.0, kIntroEndSignal}}}};
    return timeline;
}

std::shared_ptr<const engine::TimelineAsset> NewGameCutscene() {
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->name = kNewGameCutsceneTimeline;
    timeline->tracks = {{.name = "Signals", .signals = {{kNewGameCutsceneSeconds, kCutsceneEndSignal}}}};
    return timeline;
}

}  // namespace

void RegisterTimelines(engine::App& /*app: the current one, which the registry serves*/) {
    engine::Timelines::Register(IntroCutscene());
    engine::Timelines::Register(NewGameCutscene());
}

}  // namespace content
