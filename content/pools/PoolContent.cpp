/*
 * Gathers the pool rows of five content modules into one shared list and registers the object
 * template that carries it; running that template's builder fetches the list, which is put
 * together on first use.
 */
#include "content/pools/PoolContent.hpp"

#include "content/building/BurstEffects.hpp"
#include "content/building/FireDovoTemplate.hpp"
#include "content/building/PieceTemplates.hpp"
#include "content/ui/ToastContent.hpp"
#include "content/world/OceanEffects.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"

namespace content {

// The static's initializer runs on the first call only; later calls return the same vector, so the
// reference stays valid. Rows keep their order: toasts, pieces, bursts, fires, ocean effects. A
// row added to a source after that first call is not picked up.
const std::vector<engine::PoolItem>& GamePoolItems() {
    // Rows join as the templates they copy land in content.
    static const std::vector<engine::PoolItem> items = [] {
        std::vector<engine::PoolItem> rows = ToastPoolItems();
        const std::vector<engine::PoolItem> pieces = PiecePoolItems();
        rows.insert(rows.end(), pieces.begin(), pieces.end());
        const std::vector<engine::PoolItem> bursts = BurstPoolItems();
        rows.insert(rows.end(), bursts.begin(), bursts.end());
        const std::vector<engine::PoolItem> fires = FireDovoPoolItems();
        rows.insert(rows.end(), fires.begin(), fires.end());
        const std::vector<engine::PoolItem> effects = OceanEffectPoolItems();
        rows.insert(rows.end(), effects.begin(), effects.end());
        return rows;
    }();
    return items;
}

void RegisterPools(engine::App& app) {
    RegisterToastTemplates(app);
    app.templates().Register(kObjectPoolTemplate, [](engine::SceneObject& root) {
        root.SetName(kObjectPoolTemplate);
        root.AddComponent<engine::ObjectPool>().SetItems(GamePoolItems());
    });
}

}  // namespace content
