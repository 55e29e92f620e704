/*
 * Opens a style window on things with and without looks and reads back the entries it makes. The
 * fixture registers an entry template and gives the window its name together with an empty
 * container. Opening fills that container, and the tests judge the window by the container's
 * children and by the material of a model the looks refer to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/building/styles/BuildingStylable.hpp"
#include "game/building/styles/BuildingStyleWindow.hpp"
#include "game/building/styles/StyleBuildingPreview.hpp"
#include "tests/support/TestApp.hpp"

namespace building_test {
namespace {

using namespace Torvane::InteractionSystem::StyleBuilding;

constexpr const char* kEntryTemplate = "TestStyleEntry";

class BuildingStylesTest : public testing_support::AppTest {
protected:
    BuildingStylesTest() {
        // The image and button must be linked here, since the tests reach an entry's picture and
        // press action through these two fields.
        app().templates().Register(kEntryTemplate, [](engine::SceneObject& root) {
            auto& entry = root.AddComponent<StyleBuildingPreview>();
            entry._sprite = root.AddComponent<engine::ui::Image>();
            entry._button = root.AddComponent<engine::ui::Button>();
        });
        engine::SceneObject& object = engine::SceneObject::Create("StyleWindow");
        window_ = &object.AddComponent<BuildingStyleWindow>();
        window_->_container = engine::SceneObject::Create("Container", &object.transform());
        window_->_styleBuildingTemplate = kEntryTemplate;
    }

    std::vector<StyleBuildingPreview*> Entries() const {
        std::vector<StyleBuildingPreview*> entries;
        // Child order is kept, so an index into the result is also the entry's place in the
        // window.
        for (engine::Transform* child : window_->_container->transform().children())
            entries.push_back(child->gameObject().GetComponent<StyleBuildingPreview>());
        return entries;
    }

    BuildingStyleWindow* window_ = nullptr;
};

TEST_F(BuildingStylesTest, OpeningListsTheLooksInOrderAndPressingOneChangesNothing) {
    auto& renderer = engine::SceneObject::Create("Model").AddComponent<engine::MeshRenderer>();
    const auto before = renderer.sharedMaterial();
    auto& stylable = engine::SceneObject::Create("Piece").AddComponent<BuildingStylable>();
    for (const char* sprite : {"Plain", "Painted"}) {
        auto style = std::make_shared<StylableBuildingData>();
        style->previewSprite = sprite;
        // Both looks name a new material for the same renderer, so applying either one would make
        // the later comparison with `before` fail.
        style->data.push_back({renderer, std::make_shared<engine::Material>("Standard", sprite)});
        stylable._styles.push_back(style);
    }
    window_->Open(stylable);
    EXPECT_TRUE(window_->IsOpenWindow());
    std::vector<StyleBuildingPreview*> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->_sprite->spriteName(), "Plain");
    EXPECT_EQ(entries[1]->_sprite->spriteName(), "Painted");

    // Counted before the raise: with no action attached, the press would do nothing and the check
    // after it would prove nothing.
    EXPECT_EQ(entries[1]->_button->onClick().Count(), 1u) << "one action per entry";
    entries[1]->_button->onClick().Raise();
    EXPECT_EQ(renderer.sharedMaterial(), before) << "choosing a look applies nothing";

    // The same two looks are listed again, so entries left over from the first opening would make
    // the count 4.
    window_->CloseWindow();
    window_->Open(stylable);
    EXPECT_EQ(Entries().size(), 2u) << "an earlier opening's entries are cleared";
}

TEST_F(BuildingStylesTest, AThingWithoutLooksOpensAnEmptyWindow) {
    auto& stylable = engine::SceneObject::Create("Preview").AddComponent<PhantomStylable>();
    window_->Open(stylable);
    EXPECT_TRUE(window_->IsOpenWindow());
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace building_test
