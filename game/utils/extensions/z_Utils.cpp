/*
 * Gathers small helpers for layers, timing, logging, display texts and vector geometry. The
 * stopwatch is the state they share, held per app through AppStatic: DebugTimeStart sets both
 * marks, a step moves only the step mark, and DebugTimeEnd logs the total and sets both again. The
 * two geometry functions build on Direction, which returns the unit vector and the length
 * together.
 */
#include "game/utils/extensions/z_Utils.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/Physics.hpp"

namespace z_Utils {

namespace {

// Lengths up to this count as zero, which keeps Direction from dividing by nothing.
constexpr float kNoDirection = 0.00001f;

// The unit vector along `v` and its length; the zero vector when too short.
std::pair<engine::Vector3, float> Direction(const engine::Vector3& v) {
    const float length = engine::Magnitude(v);
    return {length > kNoDirection ? v / length : engine::vec3::zero, length};
}

}  // namespace

engine::LayerMask GetLayerCollisionMask(int layer) {
    int32_t mask = 0;
    // The shift is unsigned so that bit 31 can be set without signed overflow. If only layers 0
    // and 3 collide with the given one, the mask is 1 | 8 = 9.
    for (int i = 0; i < engine::kLayerCount; ++i)
        if (!engine::Physics::GetIgnoreLayerCollision(layer, i)) mask |= static_cast<int32_t>(1u << i);
    return mask;
}

int64_t UnixTimeMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Stopwatch& stopwatch() {
    return engine::AppStatic<Stopwatch>::Get();
}

void DebugTimeStart() {
    stopwatch().startTime = stopwatch().startStepTime = UnixTimeMs();
}

void DebugTimeStep(std::string_view message) {
    // One clock reading serves both figures and the new mark, so no time is lost between steps.
    // With a start at 1000, a step mark at 1200 and now 1500, it logs 300 ms and 500 ms.
    // DebugTimeStart has to come first, since marks still at 0 would count from 1970.
    const int64_t now = UnixTimeMs();
    Stopwatch& watch = stopwatch();
    const int64_t step = now - watch.startStepTime, total = now - watch.startTime;
    watch.startStepTime = now;
    engine::LogInfo("Step debug time | " + std::string(message) + " | " + std::to_string(step) + " ms | " +
                    std::to_string(total) + " ms");
}

void DebugTimeEnd(std::string_view message) {
    engine::LogInfo("End debug time | " + std::string(message) + " | " +
                    std::to_string(UnixTimeMs() - stopwatch().startTime) + " ms");
    DebugTimeStart();
}

void Print(std::string_view msg) {
    engine::LogInfo(msg);
}

std::string GetLogFolder() {
    const std::string& data = engine::App::Current().application().persistentDataPath;
    return (std::filesystem::path(data) / engine::kLogFolderName).string();
}

std::string GetLogPath() {
    return (std::filesystem::path(GetLogFolder()) / engine::kLogFileName).string();
}

void OpenExplorer(const std::string& filename) {
    if (!engine::App::Current().application().ShowFile(filename))
        engine::LogWarning("OpenExplorer: no file browser to show " + filename);
}

std::string SizeToHuman(float size) {
    static const char* const units[] = {"B", "KB", "MB", "GB", "TB"};
    size_t unit = 0;
    // Stops at the last unit, so larger sizes stay in TB with a growing number. 1536 is divided
    // once and ends as "1.5 KB".
    while (size >= 1024.0f && unit + 1 < std::size(units)) {
        size /= 1024.0f;
        ++unit;
    }
    char digits[64];
    std::snprintf(digits, sizeof(digits), "%.2f", static_cast<double>(size));
    std::string text = digits;  // always holds a point: trailing zeros go, then a bare point
    // The point shields zeros of the whole part: "100.00" becomes "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + " " + units[unit];
}

std::string GetAnimatedThreeDots() {
    const double seconds = engine::CurrentTime().realtimeSinceStartupAsDouble();
    // The remainder runs through 0 to 3: at 1.5 seconds 4 % 4 gives no dots, at 2 seconds 6 % 4
    // gives two.
    const auto n = static_cast<int64_t>(std::floor(seconds * 3.0)) % 4;
    return std::string(static_cast<size_t>(n), '.');
}

engine::Vector3 ClampMagnitude(const engine::Vector3& vector, float min, float max) {
    const auto [direction, length] = Direction(vector);
    // A vector of length 5 with a max of 2 keeps its direction: (3, 0, 4) becomes (1.2, 0, 1.6).
    if (length > max) return direction * max;
    if (length < min) return direction * min;
    return vector;
}

engine::Vector3 FindNearestPointOnLine(const engine::Vector3& origin, const engine::Vector3& end,
                                       const engine::Vector3& point) {
    const auto [unit, length] = Direction(end - origin);
    // t is the distance along the segment, and the clamp keeps the result between its ends. From
    // (0, 0, 0) to (10, 0, 0), the point (12, 5, 0) gives 12, clamped to 10, so the end is
    // returned. When both ends coincide the unit vector is zero, t is 0 and the origin comes back.
    const float t = std::clamp(glm::dot(point - origin, unit), 0.0f, length);
    return origin + unit * t;
}

}  // namespace z_Utils
