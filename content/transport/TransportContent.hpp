#pragma once

#include <string>
#include <vector>

namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace content {

inline constexpr const char* kAirplaneTemplate = "Transport/AirPlane";
inline constexpr const char* kTraulerTemplate = "Transport/Trauler";
inline constexpr const char* kIcebergTemplate = "Transport/Iceberg";
inline constexpr const char* kAirplaneDropTemplate = "Transport/AirplaneDrop";
inline constexpr const char* kTraulerDropTemplate = "Transport/TraulerDrop";

// The transports (the trader's raft among them), their crates and the cargo tables "AirplaneDropCargo" and
// "TraulerDropCargo" (data/transport/).
void RegisterTransports(engine::App& app);
// The transports the room's master re-creates over the network when a player spawns.
std::vector<std::string> NetTransportTemplates();
// The scene's transport manager on `managers`, with its day windows, its weighted transports and
// the trader's, the iceberg's and the lost rafts' schedules; the transports themselves are scene objects.
void AddTransportManager(engine::SceneObject& managers);

}  // namespace content
