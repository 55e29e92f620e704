#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

namespace Scripts::UI {

// Shows the logo of the platform the game runs on: the iPhone's there, the Android one elsewhere.
class GameLogoChanger : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> source;
    std::string androidSprite;
    std::string iosSprite;

    const std::string& GetSprite() const;

protected:
    void Awake() override;
};

}  // namespace Scripts::UI
