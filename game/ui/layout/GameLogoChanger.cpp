/*
 * Picks one of two sprite names by the running platform and gives it to the image once, on Awake;
 * an unset image is skipped.
 */
#include "game/ui/layout/GameLogoChanger.hpp"

#include "engine/core/App.hpp"

namespace Scripts::UI {

const std::string& GameLogoChanger::GetSprite() const {
    return engine::App::Current().application().platform == engine::RuntimePlatform::IPhonePlayer
               ? iosSprite
               : androidSprite;
}

void GameLogoChanger::Awake() {
    if (source) source->SetSpriteName(GetSprite());
}

}  // namespace Scripts::UI
