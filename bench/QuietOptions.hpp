#pragma once

#include "engine/core/App.hpp"

namespace bench {

// App options that keep the log off the console while measuring.
inline engine::AppOptions QuietOptions() {
    engine::AppOptions options;
    options.logToStderr = false;
    return options;
}

}  // namespace bench
