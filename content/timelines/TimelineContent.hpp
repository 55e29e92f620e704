#pragma once

namespace engine {
class App;
}

namespace content {

// The raft scene's short intro after the new-game cutscene; its last signal hands over to play.
inline constexpr const char* kIntroCutsceneTimeline = "IntroCutscene";
inline constexpr const char* kIntroEndSignal = "EndIntro";

// Registers every timeline with the app, which must be the current one.
void RegisterTimelines(engine::App& app);

}  // namespace content
