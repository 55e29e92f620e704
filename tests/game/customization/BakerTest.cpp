// The authors' look baking and bone tools run on skinned meshes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/BuiltinMeshes.hpp"
#include "game/customization/tools/BoneTools.hpp"
#include "game/customization/tools/CustomizationBaker.hpp"
#include "tests/support/TestApp.hpp"

namespace customization_test {
namespace {

// A baker with a body on the bones "Hips" and "Spine" and item meshes of chosen sizes below it.
class BakerTest : public testing_support::AppTest {
protected:
    // The members root_ and baker_ are already set by their initialisers when this body runs. The
    // body mesh hangs under an object outside the baker's root, which keeps it apart from the item
    // meshes, and it starts with no vertices, so a vertex count above zero later shows that a bake
    // has finished.
    BakerTest() {
        hips_ = &engine::SceneObject::Create("Hips", &root_.transform()).transform();
        spine_ = &engine::SceneObject::Create("Spine", hips_).transform();
        engine::SceneObject& outside = engine::SceneObject::Create("Outside");
        body_ = &AddSkinned("Body", 0, {hips_, spine_}, 1, &outside.transform());
        baker_._body = *body_;
    }

    // A mesh of `vertices` vertices (whole triangles where they fit), every vertex on bone 1.
    engine::SkinnedMeshRenderer& AddSkinned(const std::string& name, int vertices,
                                            const std::vector<engine::Transform*>& bones, int subMeshes = 1,
                                            engine::Transform* parent = nullptr) {
        auto mesh = std::make_shared<engine::Mesh>(name);
        mesh->SetVertices(std::vector<engine::Vector3>(static_cast<size_t>(vertices), engine::Vector3(0.0f)));
        // The triangles all go to the first part, and further sub-meshes stay empty. With 200
        // vertices the loop makes 66 triangles from the indices 0 to 197 and leaves the last two
        // vertices unused.
        std::vector<std::vector<int32_t>> parts(static_cast<size_t>(subMeshes));
        for (int index = 0; index + 2 < vertices; index += 3)
            for (int corner = 0; corner < 3; ++corner) parts[0].push_back(index + corner);
        mesh->SetSubMeshes(parts);
        // A mesh with a single bone is weighted to bone 0 instead, since index 1 would lie outside
        // its bone list.
        mesh->SetBoneWeights(std::vector<engine::BoneWeight>(
            static_cast<size_t>(vertices), engine::BoneWeight::Single(bones.size() > 1 ? 1 : 0)));
        // There is one bind pose per bone, the pairing that
        // BrokenInputStopsTheBakeWithAnErrorAndReadsNothingOutOfRange breaks on purpose.
        mesh->SetBindposes(std::vector<engine::Matrix4x4>(bones.size(), engine::Matrix4x4(1.0f)));
        auto& renderer = engine::SceneObject::Create(name, parent ? parent : &root_.transform())
                             .AddComponent<engine::SkinnedMeshRenderer>();
        renderer.SetSharedMesh(mesh);
        renderer.SetBones(bones);
        // The first bone doubles as the root bone, which is why the baked renderer is later
        // expected to have hips_ as its root.
        renderer.SetRootBone(bones.empty() ? nullptr : bones[0]);
        return renderer;
    }

    // Keeps the messages in the order they were logged, so a comparison with the result also
    // checks the order in which meshes were batched.
    std::vector<std::string> BakeLines() const {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.message.starts_with("Cant combine") || entry.message.starts_with("combine"))
                lines.push_back(entry.message);
        return lines;
    }

    // The order of these two members matters: baker_ is created on root_, and both are references
    // that must be bound before the constructor body uses them.
    engine::SceneObject& root_ = engine::SceneObject::Create("Character");
    CustomizationBaker& baker_ = root_.AddComponent<CustomizationBaker>();
    engine::Transform* hips_ = nullptr;
    engine::Transform* spine_ = nullptr;
    engine::SkinnedMeshRenderer* body_ = nullptr;
};

TEST_F(BakerTest, SmallMeshesWaitForABatchOfFiveHundredAndOneAndLargeOnesGoAlone) {
    // This transform shares the name Spine with the body's bone but is another object, so the bake
    // has to match the two although the pointers differ.
    engine::Transform& itemSpine = engine::SceneObject::Create("Spine", &root_.transform()).transform();
    for (const auto& [name, count] :
         std::vector<std::pair<std::string, int>>{{"A", 200}, {"B", 200}, {"C", 150}, {"D", 600}})
        AddSkinned(name, count, {hips_, &itemSpine});
    // A brings 200 vertices and B raises the waiting total to 400, so both are held back. C makes
    // it 550, which passes 500 and releases the three together. D has 600 and needs no partner.
    baker_.Bake();
    int frames = 0;
    // The bake is spread over frames. The limit of 20 turns a bake that does not finish into a
    // failed check instead of an endless loop.
    while (body_->sharedMesh()->vertexCount() == 0 && frames < 20) {
        app().Step(1);
        ++frames;
    }
    EXPECT_EQ(frames, 5) << "two preparing frames, the batch, the large mesh and the rest";
    EXPECT_EQ(
        BakeLines(),
        (std::vector<std::string>{
            "Cant combine A 'cause count vertexes < 500. Now in array items with total count vertexes 200",
            "Cant combine B 'cause count vertexes < 500. Now in array items with total count vertexes 400",
            "combine A", "combine B", "combine C", "combine other count meshes : 0"}));
    const engine::Mesh& result = *body_->sharedMesh();
    // 200 + 200 + 150 + 600 vertices: the large mesh is part of the result although it has no line
    // among the messages above.
    EXPECT_EQ(result.vertexCount(), 1150);
    EXPECT_EQ(result.boneWeights()[0].boneIndex[0], 1) << "the item's Spine is the body's bone 1";
    // The four are the item meshes; the body that receives the result is not counted.
    EXPECT_TRUE(app_->log().Contains("Baked count skinned meshes 4"));
    engine::Transform* baked = root_.transform().Find("_baked");
    ASSERT_NE(baked, nullptr);
    EXPECT_EQ(baked->gameObject().GetComponent<engine::SkinnedMeshRenderer>()->rootBone(), hips_);
}

TEST_F(BakerTest, EachSubMeshRepeatsTheRenderersBonesOnTheAllInOneObject) {
    std::vector<engine::Transform*> bones;
    for (int index = 0; index < 30; ++index)
        bones.push_back(
            &engine::SceneObject::Create("Bone" + std::to_string(index), &root_.transform()).transform());
    // 30 bones in two sub-meshes give 60 entries, even though the second sub-mesh holds no
    // triangles. The bind poses repeat with the bones so that both lists stay the same length.
    AddSkinned("Two", 30, bones, 2);
    baker_.Bake();
    app().Step(1);
    engine::Transform* baked = root_.transform().Find("_baked");
    ASSERT_NE(baked, nullptr);
    const auto* allInOne = baked->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(allInOne->bones().size(), 60u);
    EXPECT_EQ(allInOne->sharedMesh()->bindposes().size(), 60u);
    EXPECT_EQ(allInOne->sharedMesh()->name(), "Combined Meshes (All In One)");
}

TEST_F(BakerTest, TheMostCommonRootBoneWinsTheFirstAmongEquals) {
    engine::Transform& a = engine::SceneObject::Create("A", &root_.transform()).transform();
    engine::Transform& b = engine::SceneObject::Create("B", &root_.transform()).transform();
    const auto withRoot = [&](engine::Transform* root) {
        auto& renderer =
            engine::SceneObject::Create("R", &root_.transform()).AddComponent<engine::SkinnedMeshRenderer>();
        renderer.SetRootBone(root);
        return &renderer;
    };
    // Root a is counted twice against once for b. In the next call both have one vote and a wins
    // because it comes first.
    EXPECT_EQ(CustomizationBaker::GetCorrectRootBoneFromAllOriginalSkinnedMeshRenderers(
                  {withRoot(&a), withRoot(&b), withRoot(&a)}),
              &a);
    EXPECT_EQ(CustomizationBaker::GetCorrectRootBoneFromAllOriginalSkinnedMeshRenderers(
                  {withRoot(&a), withRoot(&b)}),
              &a);
    // A null renderer and a renderer without a root bone are both accepted as input, and with no
    // root to choose the result is null.
    EXPECT_EQ(CustomizationBaker::GetCorrectRootBoneFromAllOriginalSkinnedMeshRenderers(
                  {nullptr, withRoot(nullptr)}),
              nullptr);
}

TEST_F(BakerTest, BrokenInputStopsTheBakeWithAnErrorAndReadsNothingOutOfRange) {
    // The mesh has one bone, so 0 is its sole valid index and the weights on bone 7 point past the
    // end of the list.
    engine::SkinnedMeshRenderer& item = AddSkinned("Broken", 30, {hips_});
    std::vector<engine::BoneWeight> weights(30, engine::BoneWeight::Single(7));
    item.sharedMesh()->SetBoneWeights(weights);
    baker_.Bake();
    // Six steps are more than the five frames the four-mesh bake needs, so an unchanged body means
    // the bake stopped, not that it is still running.
    app().Step(6);
    EXPECT_TRUE(app_->log().Contains("weighs a bone 7", engine::LogLevel::Error));
    EXPECT_EQ(body_->sharedMesh()->vertexCount(), 0) << "the body keeps its mesh";

    // Two bones with one bind pose. The Broken item is still below the root, and the baker must be
    // able to start again after the failed run.
    engine::SkinnedMeshRenderer& short_ = AddSkinned("Short", 3, {hips_, spine_});
    short_.sharedMesh()->SetBindposes({engine::Matrix4x4(1.0f)});
    baker_.Bake();
    app().Step(1);
    EXPECT_TRUE(app_->log().Contains("lacks bind poses", engine::LogLevel::Error));
}

TEST_F(BakerTest, BonePathsRunFromBelowTheStopAndRebindByPath) {
    engine::Transform& armature = engine::SceneObject::Create("Armature").transform();
    engine::Transform& hips = engine::SceneObject::Create("Hips", &armature).transform();
    engine::Transform& spine = engine::SceneObject::Create("Spine", &hips).transform();
    EXPECT_EQ(BonePath(spine, &armature), "Hips/Spine");
    EXPECT_EQ(BonePath(spine, nullptr), "Armature/Hips/Spine");
    // The fixture's spine_ is also named Spine but is no ancestor of this one. The stop is
    // therefore compared by object and not by name, and an unmatched stop gives the full path, as
    // null does.
    EXPECT_EQ(BonePath(spine, spine_), "Armature/Hips/Spine") << "a stop not above it";

    // A source rig and a target rig with the same names; the item moves to the target's bones.
    engine::SceneObject& source = engine::SceneObject::Create("Source");
    // Moved only now, because the paths above depend on Armature having no parent.
    armature.SetParent(&source.transform());
    auto& sourceItem =
        engine::SceneObject::Create("Item", &source.transform()).AddComponent<engine::SkinnedMeshRenderer>();
    sourceItem.SetSharedMesh(std::make_shared<engine::Mesh>("Shirt"));
    sourceItem.SetBones({&hips, &spine});
    sourceItem.SetRootBone(&hips);
    engine::SceneObject& target = engine::SceneObject::Create("Target");
    engine::Transform& targetArmature =
        engine::SceneObject::Create("Armature", &target.transform()).transform();
    engine::Transform& targetHips = engine::SceneObject::Create("Hips", &targetArmature).transform();
    engine::Transform& targetSpine = engine::SceneObject::Create("Spine", &targetHips).transform();
    auto& item =
        engine::SceneObject::Create("Item", &target.transform()).AddComponent<engine::SkinnedMeshRenderer>();
    // Both renderers share the mesh named Shirt. That mesh name, not the object name Item, is the
    // key used in the lookups below.
    item.SetSharedMesh(sourceItem.sharedMesh());
    auto& reparent = target.AddComponent<CustomizationPlayerBoneReparent>();
    reparent.sourceSkinnedMeshes = {sourceItem};
    // The paths leave out Source itself, so the same strings can be followed from Target.
    EXPECT_EQ(reparent.GetBonesPath("Shirt"),
              (std::vector<std::string>{"Armature/Hips", "Armature/Hips/Spine"}));
    // An unknown mesh name gives an empty result in both lookups, and the root lookup also logs an
    // error.
    EXPECT_TRUE(reparent.GetBonesPath("Hat").empty());
    EXPECT_EQ(reparent.GetRootBonePath("Hat"), "");
    EXPECT_TRUE(app_->log().Contains("Not found root path for Hat", engine::LogLevel::Error));
    // The test does not hand the target's item to the component, so the search has to run before
    // the bones are reassigned.
    reparent.FindSkinnedMeshes();
    reparent.ReasignParentBones();
    // The names are equal in both rigs, so comparing pointers is what proves that the item left
    // the source's bones.
    EXPECT_EQ(item.bones(), (std::vector<engine::Transform*>{&targetHips, &targetSpine}));
    EXPECT_EQ(item.rootBone(), &targetHips);
}

}  // namespace
}  // namespace customization_test
