/*
 * Declares the function that registers the boot scene's builder.
 */
#pragma once

namespace engine {
class App;
}

namespace content {

void RegisterBootScene(engine::App& app);

}  // namespace content
