#pragma once

namespace engine {
class App;
}

namespace content {

inline constexpr const char* kBootScene = "Boot";

// Registers every scene builder and object template with the app.
void RegisterAll(engine::App& app);

}  // namespace content
