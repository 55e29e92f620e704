#pragma once

#include <string>

#include "engine/core/AppStatics.hpp"
#include "engine/core/Event.hpp"

// Photo mode's announcements.
class PhotoMode {
public:
    static engine::Event<>& EnterMode() { return Events().enterMode; }
    static engine::Event<>& ExitMode() { return Events().exitMode; }
    // A photo-mode setting changed, by its name ("Weather", "DayCycle", ...).
    static engine::Event<std::string>& PropertiesChanged() { return Events().propertiesChanged; }

private:
    struct PhotoModeEvents {
        engine::Event<> enterMode;
        engine::Event<> exitMode;
        engine::Event<std::string> propertiesChanged;
    };
    static PhotoModeEvents& Events();
};
