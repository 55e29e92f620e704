#pragma once

#include <cstdint>

#include "engine/core/Event.hpp"
#include "engine/input/InputMapData.hpp"

namespace engine {

struct InputMapperOptions {
    float timeoutSeconds = 0.0f;  // 0: listen until stopped
    bool ignoreMouseXAxis = false;
    bool ignoreMouseYAxis = false;
    // Whether a button may be bound to the full range of an axis action.
    bool allowButtonsOnFullAxisAssignment = true;
};

// What to bind: an action (or one half of it) into one control map, replacing a binding there or
// adding one when bindingToReplaceId names none.
struct InputMapperContext {
    int32_t playerId = 0;
    int32_t mapId = 0;
    int32_t actionId = 0;
    AxisRange actionRange = AxisRange::Full;
    int32_t bindingToReplaceId = -1;
};

struct InputMappedEvent {
    int32_t playerId = 0;
    int32_t mapId = 0;
    ActionElementMap binding;
};

// A rebinding listener: from the frame after Start it captures the first input of its map's
// controller, binds it, reports it and stops. Stopping (by capture, time-out or Stop) is reported.
class InputMapper {
public:
    InputMapper() = default;
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    InputMapperOptions& options() { return options_; }
    // False, logged, when the player or the map does not exist.
    bool Start(const InputMapperContext& context);
    void Stop();
    bool isRunning() const { return running_; }

    Event<const InputMappedEvent&>& inputMapped() { return inputMapped_; }
    Event<>& stopped() { return stopped_; }
    void RemoveAllEventListeners() {
        inputMapped_.Clear();
        stopped_.Clear();
    }

private:
    void Poll();
    void Unsubscribe();

    InputMapperOptions options_;
    InputMapperContext context_;
    bool running_ = false;
    int32_t startFrame_ = 0;
    float startTime_ = 0.0f;
    uint64_t subscription_ = 0;
    Event<const InputMappedEvent&> inputMapped_;
    Event<> stopped_;
};

}  // namespace engine
