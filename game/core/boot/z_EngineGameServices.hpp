#pragma once

#include <string>

#include "game/utils/singletons/z_InitializedSingleton.hpp"

namespace Torvane {

// Starts the engine's online services in the "production" environment.
class z_EngineGameServices : public z_InitializedSingleton<z_EngineGameServices> {
public:
    const std::string& environmentName() const { return environmentName_; }

protected:
    engine::Task<> InitInternal() override;

private:
    std::string environmentName_;
};

}  // namespace Torvane
