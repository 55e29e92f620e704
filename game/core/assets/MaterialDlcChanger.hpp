#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Renderer;
}

struct MaterialDlcData {
    engine::Ref<engine::Renderer> renderer;
    // The material's name in the preloader's registry.
    std::string assetName;
};

// Puts downloaded materials on scene renderers when it is created.
class MaterialDlcChanger : public engine::Behaviour {
public:
    std::vector<MaterialDlcData> MaterialDlcDatas;

protected:
    void Awake() override;
};
