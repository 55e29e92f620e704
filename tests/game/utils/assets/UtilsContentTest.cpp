/*
 * Checks what content::RegisterUtils makes available in the app: a layer manager template, a
 * registry holding the gameplay constants and a catalog entry for them. The fixture registers the
 * content first, and each test then reads it back through the lookup that game code would use.
 */
#include <gtest/gtest.h>

#include "content/utils/UtilsContent.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "game/utils/assets/i_AssetCatalogs.hpp"
#include "game/utils/assets/z_AssetRegistry.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class UtilsContentTest : public testing_support::AppTest {
protected:
    UtilsContentTest() { content::RegisterUtils(app()); }
};

TEST_F(UtilsContentTest, TheLayerManagerTemplateCarriesTheMasks) {
    ASSERT_NE(app().templates().Instantiate(content::kLayerManagerTemplate), nullptr);
    const LayerManager* layers = LayerManager::Instance();
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->dovoLayerMask, z_Layers::lmDovo);
    // Only one bit is tested, so the pickup mask may hold further layers; the other two masks must
    // match exactly.
    EXPECT_NE(layers->interactPickupLayerMask & z_Layers::lmPickable, 0);
    EXPECT_EQ(layers->sharkObstacle, z_Layers::lmSharkObstacle);
}

TEST_F(UtilsContentTest, TheRegistryListsTheGameplayConstants) {
    z_AssetRegistry* registry = z_AssetRegistry::Instance();
    ASSERT_NE(registry, nullptr);
    const GameplayConst* values = registry->GetSync<GameplayConst>("");
    ASSERT_NE(values, nullptr);
    EXPECT_FLOAT_EQ(values->longPressDelay, 0.5f);
}

TEST_F(UtilsContentTest, TheLocalCatalogDeliversItsEntries) {
    const auto load = z_AssetCatalogs::Current().LoadDataAsset({"gameplay-const"});
    load->Wait();
    // A cast of null is null, so this covers a missing result as well as one of the wrong type.
    EXPECT_NE(dynamic_cast<GameplayConst*>(load->Result()), nullptr);
}

}  // namespace
