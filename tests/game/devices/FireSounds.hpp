#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/SoundSystem.hpp"
#include "engine/core/App.hpp"

namespace devices_test {

// The app's sound service, playing into a recording backend from here on.
class SoundListener {
public:
    explicit SoundListener(engine::App& app);
    // How often the event has started.
    int Started(std::string_view path) const;

private:
    std::shared_ptr<engine::RecordingSoundBackend> backend_ =
        std::make_shared<engine::RecordingSoundBackend>();
};

}  // namespace devices_test
