#pragma once

namespace engine {
class App;
}

namespace content {

// The raft scene's short intro after the new-game cutscene; its last signal hands over to play.
inline constexpr const char* kIntroCutsceneTimeline = "IntroCutscene";
inline constexpr const char* kIntroEndSignal = "EndIntro";

// The new-game cutscene of its own scene: a signal begins each quick-time event, its time-machine
// clips loop the idle stretch after it while the event lasts, and the last signal leaves for the
// raft.
inline constexpr const char* kNewGameCutsceneTimeline = "NewGameCutscene";
inline constexpr const char* kCutsceneEndSignal = "EndCutscene";
inline constexpr const char* kBeginEyeSignal = "BeginEyeQTE";
inline constexpr const char* kBeginWakeSonSignal = "BeginWakeSonQTE";
inline constexpr const char* kBeginBeltSignal = "BeginBeltQTE";
inline constexpr const char* kBeginOpenWindowSignal = "BeginOpenWindowQTE";
inline constexpr const char* kBeginFaintSignal = "BeginFaintQTE";
// The faint stops the timeline while the eyes shut and open again, and sends it on to the awakening,
// the time those few seconds would have taken.
inline constexpr double kFaintTime = 26.0;
inline constexpr double kFaintAwakeTime = 31.0;

// Registers every timeline with the app, which must be the current one.
void RegisterTimelines(engine::App& app);

}  // namespace content
