/*
 * Fills the raft views from a shared read-only model. The list entry and the detail view store the
 * model and then redraw from it, so a null model leaves the old content in place. The detail view
 * also makes a thumbnail per picture, and a click on one passes its decoded sprite to the large
 * picture.
 */
#include "game/guided/share/DovoInfoViews.hpp"

#include <utility>

#include "engine/text/TextFormat.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/guided/photo/PictureSprite.hpp"
#include "game/guided/share/ShareDovoUtils.hpp"
#include "game/guided/share/TemplateRows.hpp"

namespace {

// Raft texts come from files: they show as written, never as markup.
void SetPlainText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (!text) return;
    text->SetSupportRichText(false);
    text->SetText(value);
}

void SetCount(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    // Rich text stays as it is here, because the count strings carry a sprite tag that
    // SetPlainText would show as letters.
    if (text) text->SetText(value);
}

// A name of the app's picture registry for the picture shown by this object.
std::string SpriteName(const engine::Component& owner, const char* kind) {
    // An object with instance id 42 and the kind "Entry" gives "ShareDovo/Entry/42". The id keeps
    // two views apart, and the same view gets the same name on each redraw.
    return std::string("ShareDovo/") + kind + "/" + std::to_string(owner.gameObject().GetInstanceID());
}

void Rebind(const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
    if (!button) return;
    // Without the clear, a second call would leave the earlier action subscribed and one click
    // would run both.
    button->onClick().Clear();
    button->onClick().Subscribe(std::move(action));
}

}  // namespace

std::string LikeCountText(int32_t likes) {
    // The tag picks the icon and {0} takes the number, so 12 likes read as the icon followed by
    // 12.
    return engine::FormatText("<sprite=\"others\" index=1> {0}", std::to_string(likes));
}

std::string ViewCountText(int32_t views) {
    return engine::FormatText("<sprite=\"others\" index=0> {0}", std::to_string(views));
}

void ShortDovoInfoUI::SetModel(std::shared_ptr<const ShareDovoModel> model) {
    _model = std::move(model);
    Redraw();
}

void ShortDovoInfoUI::SetClick(std::function<void(const std::shared_ptr<const ShareDovoModel>&)> callback) {
    Rebind(_button, [ref = engine::Ref<ShortDovoInfoUI>(*this), callback = std::move(callback)] {
        // The model is read at the click, not at the binding, so a later SetModel needs no new
        // SetClick.
        if (ref && callback) callback(ref->_model);
    });
}

void ShortDovoInfoUI::Redraw() {
    if (!_model) return;
    SetPlainText(_titleText, _model->title);
    SetCount(_likeCountText, LikeCountText(_model->countLikes));
    if (_image)
        ShowSprite(*_image, SpriteName(*this, "Entry"), GetSpriteScreenshot(_model->screenshotBase64));
}

std::shared_ptr<engine::Sprite> ShortDovoInfoUI::GetSpriteScreenshot(
    const std::vector<std::string>& pictures) {
    // Empty strings are passed over and the first filled one decides: for an empty string, A and
    // B, the result is that of A, and B is not tried.
    for (const std::string& picture : pictures)
        if (!picture.empty()) return ShareDovoUtils::GetSpriteFromBase64(picture);
    return nullptr;
}

ShareDovoScreenshotUI& ShareDovoScreenshotUI::LoadScreenShot(const std::string& base64) {
    // The sprite is kept so that ShowScreenshot can reuse it for the large picture without
    // decoding again.
    _sprite = ShareDovoUtils::GetSpriteFromBase64(base64);
    if (_image) ShowSprite(*_image, SpriteName(*this, "Thumbnail"), _sprite);
    return *this;
}

void ShareDovoScreenshotUI::OnClick(std::function<void(ShareDovoScreenshotUI&)> callback) {
    Rebind(_button, [ref = engine::Ref<ShareDovoScreenshotUI>(*this), callback = std::move(callback)] {
        if (ref && callback) callback(*ref);
    });
}

void ShareDovoScreenshotUI::OnSelect(engine::ui::BaseEventData&) {
    ShowSelection(true);
}

void ShareDovoScreenshotUI::OnDeselect(engine::ui::BaseEventData&) {
    ShowSelection(false);
}

void ShareDovoScreenshotUI::OnSubmit(engine::ui::BaseEventData&) {
    ShowSelection(true);
}

void ShareDovoScreenshotUI::ShowSelection(bool shown) {
    // Changes the highlight only; what the event system has selected stays the same.
    if (_selection) _selection->SetActive(shown);
}

void FullDovoInfoUI::SetModel(std::shared_ptr<const ShareDovoModel> model) {
    _model = std::move(model);
    Redraw();
}

void FullDovoInfoUI::Redraw() {
    if (!_model) return;
    SetPlainText(_titleText, _model->title);
    SetPlainText(_descriptionText, _model->description);
    SetPlainText(_authorText, _model->author);
    SetCount(_likeCountText, LikeCountText(_model->countLikes));
    SetCount(_viewCountText, ViewCountText(_model->countViews));
    // The references to the former raft's thumbnails go before their objects are cleared, so
    // ShowScreenshot starts with nothing selected.
    _thumbnails.clear();
    _selected = nullptr;
    if (currentScreenshotImage) ShowSprite(*currentScreenshotImage, SpriteName(*this, "Current"), nullptr);
    if (!_screenShotContainer) return;
    ClearChildren(*_screenShotContainer);
    for (const std::string& picture : _model->screenshotBase64) {
        // Empty pictures get no thumbnail, so positions can differ from the model's: A, empty, C
        // gives thumbnails 0 and 1.
        if (picture.empty()) continue;
        ShareDovoScreenshotUI* thumbnail =
            InstantiateRow<ShareDovoScreenshotUI>(_shareDovoScreenshotUITemplate, *_screenShotContainer);
        if (!thumbnail) return;
        thumbnail->LoadScreenShot(picture).OnClick(
            [this](ShareDovoScreenshotUI& clicked) { ShowScreenshot(clicked); });
        thumbnail->ShowSelection(false);
        _thumbnails.emplace_back(*thumbnail);
    }
}

void FullDovoInfoUI::ShowScreenshot(ShareDovoScreenshotUI& thumbnail) {
    // A second click on the selected thumbnail skips this and keeps its highlight.
    if (_selected && _selected.get() != &thumbnail) _selected->ShowSelection(false);
    _selected = engine::Ref<ShareDovoScreenshotUI>(thumbnail);
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&thumbnail.gameObject());
    // Set directly as well, so the highlight shows even when there is no current event system.
    thumbnail.ShowSelection(true);
    if (currentScreenshotImage)
        ShowSprite(*currentScreenshotImage, SpriteName(*this, "Current"), thumbnail.GetScreenshot());
}
