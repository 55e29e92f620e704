/*
 * Drives a HUD panel with two values: timerHide, the seconds left before fading, and forceVisible,
 * its opacity. Show refills the first and raises the second on each aimed frame, while Update runs
 * the timer down, then lowers the opacity and applies it. Rows are built on the first Show and
 * matched to entries by position afterwards. Hide resets the opacity and makes the next Show build
 * new rows.
 */
#include "game/ui/guided/QuestRestoreTaskWindow.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameManager.hpp"

namespace {

// At 2.0 a full fade-in takes half a second, twice as fast as the fade-out in Update.
constexpr float kFadeInSpeed = 2.0f;  // per second of aiming

}  // namespace

void QuestRestoreResourceUI::UpdateView(const ResourcesRestore& entry) {
    if (imageItem) imageItem->SetSpriteName(entry.sprite ? entry.sprite->name() : std::string());
    if (counterText)
        counterText->SetText(
            engine::FormatText("{0}/{1}", std::to_string(entry.count), std::to_string(entry.totalCount)));
}

void QuestRestoreTaskWindow::Show(const std::vector<ResourcesRestore>& restores, const Player& /*player*/) {
    // Show runs every frame, so rebuilding is limited to the first call; later counts arrive
    // through UpdateInfo.
    if (!onceCreated) {
        onceCreated = true;
        BuildRows(restores);
    }
    gameObject().SetActive(true);
    timerHide = delayHide;
    // A 0.02 second frame adds 0.04, so 25 such calls go from hidden to full; min() holds the
    // value at 1.
    forceVisible = std::min(1.0f, forceVisible + kFadeInSpeed * engine::App::Current().time().deltaTime());
}

void QuestRestoreTaskWindow::BuildRows(const std::vector<ResourcesRestore>& restores) {
    engine::Transform& parent = container ? *container : transform();
    const std::vector<engine::Transform*> children = parent.children();
    // Immediate destruction clears the container before new rows join it. The loop walks a
    // separate list of children, as the parent's own changes meanwhile.
    for (engine::Transform* child : children) engine::DestroyImmediate(child->gameObject());
    listRestoreResources.clear();
    listRestoreResources.reserve(restores.size());
    for (const ResourcesRestore& entry : restores) {
        engine::SceneObject* row =
            restoreResourceItemTemplate.empty()
                ? nullptr
                : engine::App::Current().templates().Instantiate(restoreResourceItemTemplate, &parent);
        // Without a template, or when it yields nothing, a bare object stands in, so row i still
        // belongs to entry i, as UpdateInfo expects.
        if (!row) {
            row = &engine::ui::CreateUiObject("RestoreResource");
            row->transform().SetParent(&parent, false);
        }
        QuestRestoreResourceUI* view = row->GetComponent<QuestRestoreResourceUI>();
        if (!view) view = &row->AddComponent<QuestRestoreResourceUI>();
        view->UpdateView(entry);
        listRestoreResources.emplace_back(*view);
    }
}

void QuestRestoreTaskWindow::UpdateInfo(const std::vector<ResourcesRestore>& restores) {
    if (!onceCreated) return;
    // The lists may differ in length: with 3 rows and 5 entries, the first 3 are updated and no
    // row is added.
    const size_t shared = std::min(listRestoreResources.size(), restores.size());
    for (size_t i = 0; i < shared; ++i)
        if (listRestoreResources[i]) listRestoreResources[i]->UpdateView(restores[i]);
}

void QuestRestoreTaskWindow::Hide() {
    onceCreated = false;
    forceVisible = 0.0f;
    SetAlpha(0.0f);
    gameObject().SetActive(false);
}

void QuestRestoreTaskWindow::Update() {
    // Nothing to do once both values have run out, which also keeps Hide from repeating every
    // frame outside play.
    if (timerHide <= 0.0f && forceVisible <= 0.0f) return;
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (!game || game->gameState() != Torvane::GameState::InGame) {
        Hide();
        return;
    }
    const float deltaTime = engine::App::Current().time().deltaTime();
    // The opacity falls only after the timer ends; from 0.4 it then needs 0.4 seconds to reach
    // zero.
    if (timerHide > 0.0f)
        timerHide -= deltaTime;
    else
        forceVisible = std::max(0.0f, forceVisible - deltaTime);
    SetAlpha(forceVisible);
}

void QuestRestoreTaskWindow::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}
