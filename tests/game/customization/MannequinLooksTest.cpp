// The trader's mannequins: a bare body and each sold item baked from a dressed body of their sex.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/player/PlayerBodies.hpp"
#include "content/trade/TradeContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/customization/CustomizationContainer.hpp"
#include "tests/support/TestApp.hpp"

namespace customization_test {
namespace {

// Makes the mannequins from their registered templates and inspects the finished objects. Bodies
// are registered along with the trade content, since a mannequin's look and its items are baked
// from a dressed body.
class MannequinLooksTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        content::RegisterPlayerBodies(app());
        content::RegisterTrade(app());
    }

    // Gives 0 for an object without a mesh filter as well as for a filter without a mesh, so one
    // "greater than 0" check covers both cases.
    static int Vertices(const engine::SceneObject& object) {
        const auto* filter = object.GetComponent<engine::MeshFilter>();
        return filter && filter->sharedMesh() ? filter->sharedMesh()->vertexCount() : 0;
    }
};

TEST_F(MannequinLooksTest, EachMannequinStandsAsABakedBodyAndWearsBakedCopiesOfItsItems) {
    for (const char* name : {content::kMannequinManTemplate, content::kMannequinWomanTemplate}) {
        SCOPED_TRACE(name);
        engine::SceneObject* mannequin = app().templates().Instantiate(name);
        ASSERT_NE(mannequin, nullptr);
        app().Step();
        // The argument true takes in inactive children too, so a dressing body that was merely
        // hidden would also fail here.
        EXPECT_TRUE(mannequin->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true).empty())
            << "the dressing body is gone";
        const engine::Transform* stand = mannequin->transform().Find("Stand");
        ASSERT_NE(stand, nullptr);
        ASSERT_FALSE(stand->children().empty());
        // Collects the highest mesh bound over all parts, as the body may be split and no single
        // part is known to hold the head.
        float top = 0.0f;
        for (const engine::Transform* part : stand->children()) {
            // The expectation below doesn't stop the test, so a part without a mesh has to be
            // passed over here before its bounds are read through the pointer.
            if (Vertices(part->gameObject()) > 0)
                top = std::max(
                    top,
                    part->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh()->bounds().max().y);
            EXPECT_GT(Vertices(part->gameObject()), 0) << part->gameObject().name();
            EXPECT_NE(part->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);
        }
        EXPECT_GT(top, 1.5f) << "the body stands in its pose, the head above the shoulders";
        const auto& holder = *mannequin->GetComponent<CustomizationContainer>();
        // This has to be fatal, because items[2] is used further down and a shorter list would be
        // read out of range.
        ASSERT_EQ(holder.items.size(), 6u);
        for (const auto& item : holder.items) {
            EXPECT_GT(Vertices(item->gameObject()), 0) << item->data.id << " shows its look";
            EXPECT_GT(item->data.priceShellPearl, 0) << item->data.id;
            // Items start hidden, which gives the ShowItem check below its meaning.
            EXPECT_FALSE(item->gameObject().activeSelf());
        }
        holder.ShowItem(holder.items[2].get());
        // Being active in the hierarchy asks more than the item's own flag: its parents up to the
        // mannequin must be active as well.
        EXPECT_TRUE(holder.items[2]->gameObject().activeInHierarchy());
        // The id is passed as a fresh string, so the lookup has to compare text, and it must
        // return the very item in the list and not a copy.
        EXPECT_EQ(holder.GetItem(std::string(holder.items[2]->data.id)), holder.items[2].get());
    }
}

}  // namespace
}  // namespace customization_test
