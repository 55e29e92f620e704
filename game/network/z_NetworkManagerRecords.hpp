#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.hpp"
#include "engine/serial/Json.hpp"
#include "engine/serial/Record.hpp"
#include "engine/serial/RecordFields.hpp"

// The records the hub client and the hub server exchange, each one JSON object.

struct z_Vector3Struct {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    z_Vector3Struct() = default;
    z_Vector3Struct(const engine::Vector3& vector) : x(vector.x), y(vector.y), z(vector.z) {}
    engine::Vector3 ToVector3() const { return {x, y, z}; }
    // "(x, y, z)".
    std::string ToString() const;
};
DRIFTWOOD_FIELDS(z_Vector3Struct, x, y, z)

struct z_BuildingNetworkData {
    int32_t id = 0;
    int32_t parentId = -1;
    uint8_t buildItemId = 0;
    z_Vector3Struct position;
    z_Vector3Struct rotation;  // Euler degrees
};
DRIFTWOOD_FIELDS(z_BuildingNetworkData, id, parentId, buildItemId, position, rotation)

struct z_TransformNetworkData {
    z_Vector3Struct position;
    float rotationY = 0.0f;
};
DRIFTWOOD_FIELDS(z_TransformNetworkData, position, rotationY)

struct z_PlayerPhantomData {
    std::string id;  // the socket id of the player
    z_Vector3Struct position;
    float rotationY = 0.0f;
};
DRIFTWOOD_FIELDS(z_PlayerPhantomData, id, position, rotationY)

struct z_SyncPositionResponse {
    std::vector<z_PlayerPhantomData> data;
};
DRIFTWOOD_FIELDS(z_SyncPositionResponse, data)

struct z_PlayerCustomizationNetworkData {
    struct Item {
        int32_t i = 0;  // category index
        int32_t j = 0;  // item index within the category
        std::string colorHex;
    };
    std::string playerId;
    bool isWoman = false;
    std::string skinColorHex;
    std::vector<Item> items;
};
DRIFTWOOD_FIELDS(z_PlayerCustomizationNetworkData::Item, i, j, colorHex)
DRIFTWOOD_FIELDS(z_PlayerCustomizationNetworkData, playerId, isWoman, skinColorHex, items)

struct z_ServerStatResponse {
    int32_t roomPlayerCount = 0;
};
DRIFTWOOD_FIELDS(z_ServerStatResponse, roomPlayerCount)

struct z_OnErrorSocketResponse {
    struct Data {
        int32_t code = 0;
        std::string content;
    };
    std::optional<Data> data;
    // "[Error], code, content"; the code is empty without data.
    std::string ToString() const;
};
DRIFTWOOD_FIELDS(z_OnErrorSocketResponse::Data, code, content)
DRIFTWOOD_FIELDS(z_OnErrorSocketResponse, data)

// Every number of the record is finite.
bool IsFinite(const z_Vector3Struct& vector);
bool IsFinite(const z_BuildingNetworkData& record);
bool IsFinite(const z_TransformNetworkData& record);
bool IsFinite(const z_PlayerPhantomData& record);
bool IsFinite(const z_SyncPositionResponse& record);
template <class T>
bool IsFinite(const std::vector<T>& records) {
    for (const T& record : records)
        if (!IsFinite(record)) return false;
    return true;
}
template <class T>
bool IsFinite(const std::optional<T>& record) {
    return !record || IsFinite(*record);
}
template <class T>
bool IsFinite(const T&) {
    return true;
}

namespace z_NetworkRecords {

void WarnDropped(std::string_view event, const std::string& problem);

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// The value of an event or an answer read as T; nothing, with a warning naming the event, when it
// is missing (unless T is optional), of other types or holds a number that is not finite.
template <class T>
std::optional<T> Read(const engine::Json& json, std::string_view event) {
    if constexpr (kIsOptional<T>)
        if (json.is_null()) return T{};
    if (json.is_null()) {
        WarnDropped(event, "nothing came");
        return std::nullopt;
    }
    engine::JsonProblems problems;
    T value = engine::FromJson<T>(json, &problems);
    if (!problems.empty()) {
        WarnDropped(event, problems.front());
        return std::nullopt;
    }
    if (!IsFinite(value)) {
        WarnDropped(event, "a number is not finite");
        return std::nullopt;
    }
    return value;
}

}  // namespace z_NetworkRecords
