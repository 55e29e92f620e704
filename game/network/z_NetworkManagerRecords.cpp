/*
 * Turns records into text for logs and checks that their numbers are finite.
 * z_NetworkRecords::Read uses the IsFinite overloads to refuse a received value and reports the
 * reason through WarnDropped.
 */
#include "game/network/z_NetworkManagerRecords.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/Log.hpp"

namespace {

std::string Shortest(float value) {
    char text[32];
    // Without a format, to_chars writes the shortest text that reads back as the same float, 0.5
    // as "0.5" and 2 as "2". It adds no terminating zero, hence the string built from the two
    // pointers.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

}  // namespace

std::string z_Vector3Struct::ToString() const {
    return "(" + Shortest(x) + ", " + Shortest(y) + ", " + Shortest(z) + ")";
}

std::string z_OnErrorSocketResponse::ToString() const {
    return "[Error], " + (data ? std::to_string(data->code) : std::string()) + ", " +
           (data ? data->content : std::string());
}

bool IsFinite(const z_Vector3Struct& vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

// A record type with float fields needs its own overload; without one the header's generic
// template answers true for it.
bool IsFinite(const z_BuildingNetworkData& record) {
    return IsFinite(record.position) && IsFinite(record.rotation);
}

bool IsFinite(const z_TransformNetworkData& record) {
    return IsFinite(record.position) && std::isfinite(record.rotationY);
}

bool IsFinite(const z_PlayerPhantomData& record) {
    return IsFinite(record.position) && std::isfinite(record.rotationY);
}

bool IsFinite(const z_SyncPositionResponse& record) {
    return IsFinite(record.data);
}

namespace z_NetworkRecords {

void WarnDropped(std::string_view event, const std::string& problem) {
    engine::LogWarning("Hub: dropped \"" + std::string(event) + "\": " + problem);
}

}  // namespace z_NetworkRecords
