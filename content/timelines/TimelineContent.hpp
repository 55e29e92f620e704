#pragma once

namespace engine {
class App;
}

namespace content {

// The raft scene's short intro after the new-game cutscene; its last signal hands over to play.
inline constexpr const char* kIntroCutsceneTimeline = "IntroCutscene";
inline constexpr const char* kIntroEndSignal = "EndIntro";

// The new-game cutscene of its own scene; its last signal leaves for the raft.
inline constexpr const char* kNewGameCutsceneTimeline = "NewGameCutscene";
inline constexpr const char* kCutsceneEndSignal = "EndCutscene";

// Registers every timeline with the app, which must be the current one.
void RegisterTimelines(engine::App& app);

}  // namespace content
