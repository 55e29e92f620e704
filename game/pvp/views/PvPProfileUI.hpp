#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/Room.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

class PvPPlayerNameplate;

// A player's PvP panel: the nameplate, the way to the next level and the medals, read from the
// player's room properties on the local profile's path.
class PvPProfileUI : public engine::Behaviour {
public:
    bool InitForLocalPlayer = false;
    engine::Ref<PvPPlayerNameplate> Nameplate;
    engine::Ref<engine::ui::Text> PathCurrentLevelText;
    engine::Ref<engine::ui::Text> PathNextLevelText;
    engine::Ref<engine::ui::Text> PathCurrentXPText;
    engine::Ref<engine::ui::Text> PathNextXPText;
    engine::Ref<engine::ui::Slider> PathLevelPercentSlider;
    engine::Ref<engine::SceneObject> PathLevelXP;
    engine::Ref<engine::SceneObject> MaxLevelText;
    engine::Ref<engine::ui::Text> KillsText;
    engine::Ref<engine::ui::Text> DMText;
    engine::Ref<engine::ui::Text> TDMText;
    engine::Ref<engine::ui::Text> CTFText;
    engine::Ref<engine::ui::Text> FreeModeText;
    engine::Ref<engine::ui::Text> MVPText;

    void Init(const engine::RoomPlayer& player);
    void UpdateNameplate();

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::RoomPlayer initPlayer_;
    int32_t lastLocalPlayer_ = 0;
};
