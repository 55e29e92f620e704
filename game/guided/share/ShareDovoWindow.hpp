#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/InputField.hpp"
#include "game/guided/share/ShareDovoModel.hpp"
#include "game/guided/share/ShareDovoScreenshotEditUI.hpp"
#include "game/ui/WindowPopup.hpp"

// Shares the raft of a creative world: a title, a description and up to five pictures framed in
// photo mode's picture-only view. Sharing writes the record to the device's shared rafts; closing
// or sharing goes back to `InGame`.
class ShareDovoWindow : public WindowPopup {
public:
    static constexpr int32_t MAX_ATTACH_SCREENSHOTS = 5;

    engine::Ref<engine::ui::InputField> _titleDovoText;
    engine::Ref<engine::ui::InputField> _descriptionDovoText;
    std::string _screenshotUITemplate;
    engine::Ref<engine::Transform> _screenshotContainer;
    std::optional<ShareDovoModel> _shareDovoModelData;
    int32_t indexScreenshotChange = 0;
    std::vector<engine::Ref<ShareDovoScreenshotEditUI>> _screenshotUis;
    // Unix time in milliseconds, the record's file name; the system clock unless a test sets another.
    std::function<int64_t()> unixMilliseconds;

    void AddScreenshot(ShareDovoScreenshotEditUI& slot);
    void DeleteScreenshot(ShareDovoScreenshotEditUI& slot);
    void OnScreenshotManuallyTake(std::shared_ptr<engine::Texture2D> picture);
    void FillModel();
    // False when the record could not be written.
    bool SendServerData(const ShareDovoModel& model);
    void Button_ShareDovo();
    void Button_Close();
    // Whether photo mode is framing a picture for the window.
    bool IsFraming() const { return _framing; }

protected:
    void OnOpen() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ClearSlot(int32_t index);
    void ClearSlots();
    void RebuildSlots();
    void BackToPlay();

    bool _framing = false;
    bool _reopening = false;
};
