#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/core/links/GameRemoteURL.hpp"
#include "game/utils/components/SmallAssets.hpp"

namespace Torvane::UI::ButtonActions {

// Opens the Russian link for a Russian interface, else the English one.
class ButtonAppOpenSocialLangURL : public engine::Behaviour {
public:
    engine::Ref<GameRemoteURL> RemoteURL_ru;
    engine::Ref<GameRemoteURL> RemoteURL_en;

    // The link the interface language picks.
    const GameRemoteURL* Chosen() const;
    void Button_OpenURL();
};

class ButtonAppOpenSocialURL : public engine::Behaviour {
public:
    engine::Ref<GameRemoteURL> RemoteURL;

    void Button_OpenURL();
};

// Opens the plain link of the running platform.
class ButtonAppOpenURL : public engine::Behaviour {
public:
    engine::Ref<GameURL> GameUrl;

    void Button_OpenURL();
};

// Lifts a stuck local player high above the world's origin and continues the game.
class ButtonIamStuck : public engine::Behaviour {
public:
    float height = 100.0f;

    void DropPlayerFromSky();
};

}  // namespace Torvane::UI::ButtonActions
