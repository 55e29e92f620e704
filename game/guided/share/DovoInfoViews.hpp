#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/guided/share/ShareDovoModel.hpp"

// A shared raft's like and view counts as the texts show them.
std::string LikeCountText(int32_t likes);
std::string ViewCountText(int32_t views);

// A list entry of a shared raft: its title, likes and first picture; a click hands its model on.
class ShortDovoInfoUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _likeCountText;
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Button> _button;
    std::shared_ptr<const ShareDovoModel> _model;

    void SetModel(std::shared_ptr<const ShareDovoModel> model);
    void SetClick(std::function<void(const std::shared_ptr<const ShareDovoModel>&)> callback);
    void Redraw();
    // The sprite of the first picture that is set; null when none is, or none decodes.
    static std::shared_ptr<engine::Sprite> GetSpriteScreenshot(const std::vector<std::string>& pictures);
};

// A selectable thumbnail of the detail view; its highlight shows while the interface selects it.
class ShareDovoScreenshotUI : public engine::Behaviour,
                              public engine::ui::ISelectHandler,
                              public engine::ui::IDeselectHandler,
                              public engine::ui::ISubmitHandler {
public:
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::SceneObject> _selection;
    engine::Ref<engine::ui::Button> _button;
    std::shared_ptr<engine::Sprite> _sprite;

    ShareDovoScreenshotUI& LoadScreenShot(const std::string& base64);
    void OnClick(std::function<void(ShareDovoScreenshotUI&)> callback);
    const std::shared_ptr<engine::Sprite>& GetScreenshot() const { return _sprite; }
    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData& eventData) override;
    void OnSubmit(engine::ui::BaseEventData& eventData) override;
    void ShowSelection(bool shown);
};

// The detail view of a shared raft: its texts, counts, thumbnails and the large picture.
class FullDovoInfoUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _authorText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Text> _viewCountText;
    engine::Ref<engine::ui::Text> _likeCountText;
    engine::Ref<engine::ui::Image> currentScreenshotImage;
    engine::Ref<engine::Transform> _screenShotContainer;
    std::string _shareDovoScreenshotUITemplate;
    std::shared_ptr<const ShareDovoModel> _model;

    void SetModel(std::shared_ptr<const ShareDovoModel> model);
    void Redraw();
    // The thumbnails shown, in order.
    const std::vector<engine::Ref<ShareDovoScreenshotUI>>& Thumbnails() const { return _thumbnails; }
    void ShowScreenshot(ShareDovoScreenshotUI& thumbnail);

private:
    std::vector<engine::Ref<ShareDovoScreenshotUI>> _thumbnails;
    engine::Ref<ShareDovoScreenshotUI> _selected;
};
