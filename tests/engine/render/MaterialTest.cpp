/*
 * Checks how shader values are stored and who shares them: in a material, in a renderer's property
 * block, or globally for the current app. Names turn into ids, and values written by name can be
 * read back through either. Much of the work is about copies: a renderer clones a shared material
 * the first time its own is asked for, and property blocks are copied on the way in and out, so
 * later edits to one side must not reach the other.
 */
#include "engine/render/Material.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Color;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::Shader;

class MaterialTest : public testing_support::AppTest {
protected:
    // Makes a new object per call, so two renderers in one test share nothing but what the test
    // gives them.
    engine::MeshRenderer& MakeRenderer() {
        return engine::SceneObject::Create("rendered").AddComponent<engine::MeshRenderer>();
    }
};

TEST_F(MaterialTest, PropertyIdsAreStablePerNameAndPerApp) {
    const int32_t color = Shader::PropertyToID("_Color");
    EXPECT_EQ(Shader::PropertyToID("_Color"), color);
    EXPECT_NE(Shader::PropertyToID("_MainTex"), color);

    testing_support::TempFolder otherFolder;
    engine::App other(testing_support::TestAppOptions(otherFolder.path()));
    Shader::PropertyToID("_Other");
    Shader::SetGlobalFloat("_Cloudiness", 0.5f);
    Shader::EnableKeyword("_NIGHT");
    // The values above were set while the other app was current. Back in the fixture's app the
    // float must read as zero and the keyword as off.
    app().MakeCurrent();
    EXPECT_EQ(Shader::GetGlobalFloat("_Cloudiness"), 0.0f);
    EXPECT_FALSE(Shader::IsKeywordEnabled("_NIGHT"));
}

TEST_F(MaterialTest, ValuesReadBackByNameOrIdWithZeroForMissingOnes) {
    Material material("Standard", "water");
    material.SetColor("_TransparentColor", Color{0.1f, 0.2f, 0.3f, 0.4f});
    const int32_t id = Shader::PropertyToID("_TransparentColor");
    EXPECT_EQ(material.GetColor(id), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    // Colours are vectors to a shader.
    EXPECT_EQ(material.GetVector(id), (engine::Vector4{0.1f, 0.2f, 0.3f, 0.4f}));
    // Integers and floats share one store, so a value set as one reads back as the other.
    material.SetInt("_Mode", 3);
    EXPECT_EQ(material.GetFloat("_Mode"), 3.0f);

    EXPECT_EQ(material.GetColor("_Missing"), Color{});
    EXPECT_EQ(material.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(material.GetTexture("_Missing"), nullptr);
    // Unset scale and offset are the neutral ones, 1 and 0, unlike other missing values, which are
    // zero. A zero scale would squash the texture to a single point.
    EXPECT_EQ(material.mainTextureScale(), engine::Vector2(1.0f));
    EXPECT_EQ(material.mainTextureOffset(), engine::Vector2(0.0f));

    // The offset is set before there is a texture, and assigning the texture afterwards must not
    // reset it.
    material.SetMainTextureOffset({0.25f, 0.5f});
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    material.SetMainTexture(texture);
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), engine::Vector2(0.25f, 0.5f));
    EXPECT_EQ(material.GetTexture("_MainTex"), texture);
}

TEST_F(MaterialTest, RendererMakesOneOwnCopyAndLeavesTheSharedMaterialAlone) {
    auto shared = std::make_shared<Material>("Standard", "rope");
    shared->SetColor(engine::color::white);
    engine::MeshRenderer& first = MakeRenderer();
    engine::MeshRenderer& second = MakeRenderer();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);

    // The first call clones the shared material and puts the clone in the renderer's slot, which
    // is why sharedMaterial returns the clone as well from then on.
    const std::shared_ptr<Material> own = first.material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "rope (Instance)");
    // A second call must return the same clone. A new copy per call would lose changes made
    // through the earlier pointer.
    EXPECT_EQ(first.material(), own);
    EXPECT_EQ(first.sharedMaterial(), own);
    own->SetColor(engine::color::red);
    EXPECT_EQ(shared->color(), engine::color::white);
    EXPECT_EQ(second.sharedMaterial(), shared);

    // Assigning a shared material again gives the next own copy a fresh start.
    first.SetSharedMaterial(shared);
    // The test still holds the old copy through own, so its address can't be reused and comparing
    // pointers is a valid check.
    EXPECT_NE(first.material(), own);
    EXPECT_EQ(first.material()->color(), engine::color::white);
}

TEST_F(MaterialTest, MaterialListCopiesEverySlotAndKeepsEmptyOnes) {
    auto a = std::make_shared<Material>("Standard", "a");
    auto b = std::make_shared<Material>("Standard", "b");
    engine::MeshRenderer& renderer = MakeRenderer();
    renderer.SetSharedMaterials({a, nullptr, b});
    // Slot positions matter, so the empty slot stays as null between the two copies and does not
    // close up.
    const auto materials = renderer.materials();
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials[0]->name(), "a (Instance)");
    EXPECT_EQ(materials[1], nullptr);
    EXPECT_EQ(materials[2]->name(), "b (Instance)");
    // Asking again gives the same pointers, so no further copies are made. This also compares the
    // null slot.
    EXPECT_EQ(renderer.materials(), materials);
    EXPECT_EQ(MakeRenderer().material(), nullptr);
}

TEST_F(MaterialTest, PropertyBlockIsCopiedInAndOut) {
    engine::MeshRenderer& renderer = MakeRenderer();
    EXPECT_FALSE(renderer.HasPropertyBlock());
    MaterialPropertyBlock block;
    block.SetFloat("_Size", 0.2f);
    renderer.SetPropertyBlock(block);

    // Read, change one value, write back: the other overrides stay.
    MaterialPropertyBlock buffer;
    // Reading a block replaces the whole buffer and does not merge into it, so this earlier value
    // has to vanish.
    buffer.SetFloat("_Stale", 1.0f);
    renderer.GetPropertyBlock(buffer);
    EXPECT_FALSE(buffer.HasFloat("_Stale"));
    buffer.SetColor("_Color", engine::color::green);
    renderer.SetPropertyBlock(buffer);
    // Clearing the buffer must not touch what the renderer holds, which the next read proves by
    // bringing both values back.
    buffer.Clear();
    renderer.GetPropertyBlock(buffer);
    EXPECT_EQ(buffer.GetFloat("_Size"), 0.2f);
    EXPECT_EQ(buffer.GetColor("_Color"), engine::color::green);

    // Setting an empty block counts as removing it.
    renderer.SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(renderer.HasPropertyBlock());
}

TEST_F(MaterialTest, GlobalValuesAndKeywords) {
    Shader::SetGlobalColor("_SunColor", engine::color::yellow);
    Shader::SetGlobalVector("_ReflectionPosition", {1.0f, 0.0f, 2.0f, 1.0f});
    const engine::Matrix4x4 matrix =
        glm::translate(engine::Matrix4x4(1.0f), engine::Vector3{1.0f, 2.0f, 3.0f});
    Shader::SetGlobalMatrix("worldToCam", matrix);
    EXPECT_EQ(Shader::GetGlobalColor(Shader::PropertyToID("_SunColor")), engine::color::yellow);
    EXPECT_EQ(Shader::GetGlobalVector("_ReflectionPosition"), (engine::Vector4{1.0f, 0.0f, 2.0f, 1.0f}));
    EXPECT_EQ(Shader::GetGlobalMatrix("worldToCam"), matrix);
    // An unset matrix reads as the identity, not as zeros, so transforming by it leaves a point in
    // place.
    EXPECT_EQ(Shader::GetGlobalMatrix("unset"), engine::Matrix4x4(1.0f));

    Shader::EnableKeyword("_NIGHT");
    // Keywords are on or off and are not counted, so one disable below undoes both enables.
    Shader::EnableKeyword("_NIGHT");
    EXPECT_TRUE(Shader::IsKeywordEnabled("_NIGHT"));
    Shader::DisableKeyword("_NIGHT");
    EXPECT_FALSE(Shader::IsKeywordEnabled("_NIGHT"));
    // Turning off a keyword that was never on has to be harmless. No check follows, as there is no
    // result to read.
    Shader::DisableKeyword("_NEVER_ENABLED");
}

}  // namespace
