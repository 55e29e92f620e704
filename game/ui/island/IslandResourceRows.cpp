/*
 * Rebuilds and redraws the resource rows for the island windows. The caller owns the view list,
 * which a build replaces completely and a redraw only reads.
 */
#include "game/ui/island/IslandResourceRows.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"

void BuildIslandResourceRows(engine::Transform& container, const std::string& rowTemplate,
                             const Torvane::Island::CollectableItems& items,
                             const std::function<bool(Torvane::ItemType)>& include,
                             std::vector<engine::Ref<IslandResourceCollectedUI>>& views) {
    // Walks a copy of the child list, since destroying a child at once would change the list
    // during the loop. Every child goes, so the container should hold nothing but rows.
    for (engine::Transform* child : std::vector<engine::Transform*>(container.children()))
        engine::DestroyImmediate(child->gameObject());
    views.clear();
    for (const auto& [itemType, counter] : items) {
        if (!include(itemType)) continue;
        engine::SceneObject* row = engine::App::Current().templates().Instantiate(rowTemplate, &container);
        IslandResourceCollectedUI* view = row ? row->GetComponent<IslandResourceCollectedUI>() : nullptr;
        // An entry whose row can't be made, or lacks the view component, is skipped.
        if (!view) continue;
        view->Init(itemType, counter);
        views.emplace_back(*view);
    }
}

void RedrawIslandResourceRows(const std::vector<engine::Ref<IslandResourceCollectedUI>>& views) {
    for (const engine::Ref<IslandResourceCollectedUI>& view : views)
        if (view) view->UpdateView();
}
