#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/LayerMask.hpp"

// Small helpers shared by the library and the game.
namespace z_Utils {

inline constexpr engine::Vector3Int V3IntForward{0, 0, 1};
inline constexpr engine::Vector3Int V3IntBack{0, 0, -1};
inline constexpr engine::Vector3 vectorHalfOne{0.5f, 0.5f, 0.5f};
inline constexpr int32_t allLayersMask = engine::kAllLayers;
inline constexpr std::array<engine::Vector3Int, 4> V3Int4Directions{
    {{-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

// Present and not destroyed.
inline bool IsNotNull(const engine::Object* object) {
    return engine::IsAlive(object);
}
template <class T>
bool IsNotNull(const engine::Ref<T>& object) {
    return static_cast<bool>(object);
}

// Bit i set for every layer i the physics settings let collide with `layer`.
engine::LayerMask GetLayerCollisionMask(int layer);

// Milliseconds since 1970-01-01 UTC.
int64_t UnixTimeMs();

// The stopwatch that times the boot steps, one per app.
struct Stopwatch {
    int64_t startTime = 0;
    int64_t startStepTime = 0;
};
Stopwatch& stopwatch();
void DebugTimeStart();
// Logs "Step debug time | message | step <ms> ms | total <ms> ms" and starts the next step.
void DebugTimeStep(std::string_view message);
// Logs "End debug time | message | <total> ms" and starts again.
void DebugTimeEnd(std::string_view message);

void Print(std::string_view msg);

// The folder of the app's log file and the file itself, inside the persistent data folder.
std::string GetLogFolder();
std::string GetLogPath();
// Shows `filename` selected in the system file browser; without one nothing opens and a warning
// is logged.
void OpenExplorer(const std::string& filename);

// "1.5 KB": bytes scaled by 1024 up to "TB", at most two decimals without trailing zeros.
std::string SizeToHuman(float size);
// "", ".", ".." or "...", changing three times a real second.
std::string GetAnimatedThreeDots();

// The vector lengthened to `min` or shortened to `max`; a near-zero vector has no direction and
// stays zero.
engine::Vector3 ClampMagnitude(const engine::Vector3& vector, float min, float max);
// The point of the segment from `origin` to `end` nearest to `point`.
engine::Vector3 FindNearestPointOnLine(const engine::Vector3& origin, const engine::Vector3& end,
                                       const engine::Vector3& point);

}  // namespace z_Utils
