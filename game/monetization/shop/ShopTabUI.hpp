#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "game/ui/nav/ToggleLooks.hpp"

// A shop tab: its page shown while its toggle is on, and the tab drawn selected or normal.
class ShopTabUI : public TabrectLastSetter {
public:
    engine::Ref<engine::SceneObject> normalTab;
    engine::Ref<engine::SceneObject> selectedTab;

    // The click sound, the page moved on top or back, the look updated.
    void SetPageSibling(bool isOn) override;
    // The tab and its page shown or hidden.
    void SetShown(bool shown);
    void SetToggle(bool isOn);

protected:
    void OnEnable() override;

private:
    void UpdateLook();
};

// An edge of a scrolled page that fades as the page scrolls towards it.
class ShopPageImageBorder : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> borderImage;
    bool isLeftBorder = false;
    engine::Ref<engine::ui::Scrollbar> Scrollbar;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fade(float value);
};
