#pragma once

namespace engine {
class App;
}

namespace content {

// Registers the player's templates: the local player offline and the player online.
void RegisterPlayerTemplates(engine::App& app);

}  // namespace content
