#pragma once

#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/customization/CustomizationEnums.hpp"
#include "game/ui/nav/ToggleLooks.hpp"

namespace Torvane::Customization {

// A page tab of the customization screen: shows its page while its toggle is on and announces the
// page to the screen.
class CustomizationPageTabUI : public TabrectLastSetter {
public:
    TabCustomization tabCustomization = TabCustomization::None;
    std::vector<engine::Ref<engine::SceneObject>> visibilityObj;  // shown only while the tab is off

    // The page now on show.
    static engine::Event<TabCustomization>& TabCustomizationChanged();

    // With a toggle and a page: raises the page when the toggle is on, then redraws.
    void InvokeTabChanged();
    void UpdateView();
    void SetPageSibling(bool isOn) override;
    // Hidden: the toggle goes off quietly and the page and the off-objects hide.
    void SetActive(bool value);

protected:
    void Start() override;
};

}  // namespace Torvane::Customization
