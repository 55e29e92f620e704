#pragma once

#include "engine/core/AppStatics.hpp"
#include "engine/core/Event.hpp"

// Photo mode's announcements.
class PhotoMode {
public:
    static engine::Event<>& EnterMode() { return Events().enterMode; }
    static engine::Event<>& ExitMode() { return Events().exitMode; }

private:
    struct PhotoModeEvents {
        engine::Event<> enterMode;
        engine::Event<> exitMode;
    };
    static PhotoModeEvents& Events();
};
