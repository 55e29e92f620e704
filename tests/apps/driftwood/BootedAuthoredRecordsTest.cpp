/*
 * Checks that objects in the booted game carry the data authored for them. Each test takes its
 * object from the pool, the templates or the interface, then compares what a component has
 * recorded with the source it should match: a sprite name, a colour preset, the renderers found by
 * walking the object, or the rows of a price list. The tests share only the booted game from the
 * fixture. Sizes are asserted before the indexed loops, which would otherwise run past the shorter
 * list.
 */
#include <string>

#include "content/trade/TradeContent.hpp"
#include "content/world/IslandCatalogue.hpp"
#include "content/world/OceanEffects.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextGradient.hpp"
#include "game/trade/TradeDovoMentionItems.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/ui/fx/UIFlyingItem.hpp"
#include "game/ui/menu/MainMenuButtonPainter.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"
#include "game/utils/assets/z_BuiltInAssets.hpp"
#include "game/world/IslandMaterialAnalyze.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace booted_test {
namespace {

using BootedAuthoredRecordsTest = BootedGameTest;

TEST_F(BootedAuthoredRecordsTest, TheFlyingIconsShowTheirCurrency) {
    const struct {
        const char* iconTemplate;
        const char* sprite;
    } cases[] = {{content::kFlyIconTemplate, "Currency[0]"},
                 {content::kShellPearlFlyIconTemplate, "Currency[2]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iconTemplate);
        engine::ObjectPool* pool = engine::ObjectPool::Instance();
        ASSERT_TRUE(pool);
        engine::SceneObject* icon = pool->SpawnTemplate(c.iconTemplate, {});
        ASSERT_TRUE(icon);
        const auto* flying = icon->GetComponent<Torvane::UI::FX::UIFlyingItem>();
        ASSERT_TRUE(flying && flying->Image);
        EXPECT_EQ(flying->Image->spriteName(), c.sprite);
        // Handed back to the pool, so the icon does not stay out after its check.
        pool->Despawn(*icon);
    }
}

TEST_F(BootedAuthoredRecordsTest, TheSlotButtonsHighlightContinueWithSavesAndNewGameWithout) {
    auto* painter = Ui().SelectSlotWindow->GetComponent<Torvane::UI::MainMenuButtonPainter>();
    ASSERT_TRUE(painter && painter->newGameHighLight && painter->continueButtonHighlight);
    // A label counts as shaded only if it has a gradient that is also enabled; a label without one
    // is simply unshaded.
    const auto shaded = [](const engine::Ref<engine::ui::Text>& label) {
        const auto* gradient = label->GetComponent<engine::ui::TextGradient>();
        return gradient && gradient->enabled();
    };
    // The third pass repeats the first, which shows that the highlight moves back again and that
    // no earlier call leaves its mark.
    for (const bool hasSaves : {true, false, true}) {
        SCOPED_TRACE(hasSaves);
        painter->OnMainMenuOpen(hasSaves);
        EXPECT_EQ(shaded(painter->continueButtonHighlight), hasSaves);
        EXPECT_EQ(shaded(painter->newGameHighLight), !hasSaves);
        const auto& highlighted = hasSaves ? painter->continueButtonHighlight : painter->newGameHighLight;
        EXPECT_EQ(highlighted->GetComponent<engine::ui::TextGradient>()->gradient.bottomLeft,
                  painter->ColorGradientPreset.bottomLeft);
    }
}

TEST_F(BootedAuthoredRecordsTest, AnIslandRecordsItsRenderersAndTheirMaterials) {
    engine::SceneObject* island =
        app().templates().Instantiate(content::IslandTemplateName(IslandRouteListData::IslandType::Island1));
    ASSERT_TRUE(island);
    const auto* record = island->GetComponent<IslandMaterialAnalyze>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->rootFind.get(), &island->transform());
    const auto renderers = island->GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_EQ(record->materialObjs.size(), renderers.size());
    ASSERT_FALSE(renderers.empty());
    // Comparing by index also fixes the order: the records must follow the same order in which
    // GetComponentsInChildren returns the renderers, inactive ones included.
    for (size_t i = 0; i < renderers.size(); ++i) {
        EXPECT_EQ(record->materialObjs[i].mesh.get(), renderers[i]);
        EXPECT_EQ(record->materialObjs[i].material, renderers[i]->sharedMaterial());
        // The mobile material is expected to be the same shared material as the ordinary one, so
        // giving an island a separate mobile material would fail here.
        EXPECT_EQ(record->materialObjs[i].mobileMaterial, renderers[i]->sharedMaterial());
    }
}

TEST_F(BootedAuthoredRecordsTest, TheTradersLikesAndPricesComeFromTheAuthoredList) {
    // The cast yields null for an asset of another type, which the assertion below then reports.
    const auto* mentions = dynamic_cast<const Torvane::AI::Traders::TradeDovoMentionItems*>(
        z_BuiltInAssets::Current().Load(content::kTradeDovoMentionItemsAsset));
    ASSERT_TRUE(mentions);
    // An empty list would let the loop below pass without checking a single price.
    ASSERT_FALSE(mentions->items.empty());
    engine::SceneObject* raft = app().templates().Instantiate(content::kTradeShipDovoTemplate);
    ASSERT_TRUE(raft);
    const auto* trader = raft->GetComponent<TraderOnDovo>();
    ASSERT_TRUE(trader);
    ASSERT_EQ(trader->tradeDovoMentionItems.size(), mentions->items.size());
    for (size_t i = 0; i < mentions->items.size(); ++i) {
        SCOPED_TRACE(i);
        const TradeDovoMentionItem& row = mentions->items[i];
        EXPECT_EQ(trader->tradeDovoMentionItems[i].item, row.item);
        // The price is asked for by item and for a quantity of one, so it can be compared directly
        // with the row. Two rows with the same item but different neutral prices could not both
        // pass.
        EXPECT_EQ(trader->GetPealShellFor(row.item, 1), row.neutralPrice) << "no mood yet: the neutral price";
    }
}

}  // namespace
}  // namespace booted_test
