#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/utils/members/z_ComponentTypes.hpp"
#include "game/utils/overrides/z_FieldValueOverrider.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;
using Item = z_FieldValueOverriderSettings::Item;
using testing::ElementsAre;

namespace {

class Sail : public engine::Behaviour, public i_PublishesMembers {
public:
    float speed = 1.0f;
    int32_t knots = 3;
    std::string label = "white";
    engine::Vector3 offset() const { return offset_; }
    void SetOffset(engine::Vector3 value) { offset_ = value; }

    static const z_MemberTable& Members() {
        static const z_MemberTable table = [] {
            z_MemberTable t("Kestrix.Utils.Sail");
            t.Field("speed", &Sail::speed, true).Field("knots", &Sail::knots).Field("label", &Sail::label);
            t.Property("offset", &Sail::offset, &Sail::SetOffset);
            return t;
        }();
        return table;
    }
    const z_MemberTable& PublishedMembers() const override { return Members(); }

private:
    engine::Vector3 offset_{0.0f};
};

class Rope : public engine::Behaviour {};

Item Speed(float value) {
    Item item;
    item.fieldTypeString = "System.Single";
    item.name = "speed";
    item.valueFloat = value;
    return item;
}
Item Label(std::string value) {
    Item item;
    item.fieldTypeString = "System.String";
    item.name = "label";
    item.valueString = std::move(value);
    return item;
}

class FieldValueOverriderTest : public testing_support::AppTest {
protected:
    FieldValueOverriderTest() {
        sailType = &z_ComponentTypes::Register<Sail>("Kestrix.Utils.Sail", "Assembly-CSharp");
        overrider.targetComponent = &sail;
    }
    std::unique_ptr<z_FieldValueOverriderSettings> Settings(const std::string& name,
                                                            std::vector<Item> items) {
        auto settings = std::make_unique<z_FieldValueOverriderSettings>(name);
        settings->targetType = sailType;
        settings->items = std::move(items);
        return settings;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& registered : overrider.RegisteredSettings())
            names.push_back(registered.settings->name());
        return names;
    }

    const z_ComponentType* sailType = nullptr;
    Sail& sail = SceneObject::Create("Mast").AddComponent<Sail>();
    z_FieldValueOverrider& overrider = sail.gameObject().AddComponent<z_FieldValueOverrider>();
};

TEST_F(FieldValueOverriderTest, ASettingsAddedTwiceNeedsTwoRemovalsToRestoreTheDefaults) {
    auto storm = Settings("Storm", {Speed(5.0f), Label("grey")});
    overrider.AddSettings(*storm);
    overrider.AddSettings(*storm);
    overrider.Remove(*storm);
    EXPECT_EQ(sail.speed, 5.0f);
    EXPECT_EQ(sail.label, "grey") << "an item for a text member applies its text";
    overrider.Remove(*storm);
    EXPECT_EQ(sail.speed, 1.0f);
    EXPECT_EQ(sail.label, "white");
    EXPECT_TRUE(overrider.RegisteredSettings().empty());
}

TEST_F(FieldValueOverriderTest, LaterSettingsInRegistryOrderWinAndAFreedPlaceIsReused) {
    auto a = Settings("A", {Speed(2.0f)});
    auto b = Settings("B", {Speed(3.0f)});
    auto c = Settings("C", {Speed(4.0f)});
    overrider.AddSettings(*a);
    overrider.AddSettings(*b);
    EXPECT_EQ(sail.speed, 3.0f);
    overrider.Remove(*b);
    EXPECT_EQ(sail.speed, 2.0f) << "the earlier one's value comes back, not the default";

    overrider.AddSettings(*b);
    overrider.Remove(*a);
    overrider.AddSettings(*c);
    EXPECT_THAT(Order(), ElementsAre("C", "B"));
    EXPECT_EQ(sail.speed, 3.0f) << "B's values win over C's";
}

TEST_F(FieldValueOverriderTest, EveryRecalculationStartsFromTheRecordedDefaults) {
    Item offset;
    offset.memberType = z_MemberKind::Property;
    offset.fieldTypeString = "Vector3, UnityEngine.CoreModule";
    offset.name = "offset";
    offset.valueVector3 = engine::Vector3(1.0f, 2.0f, 3.0f);
    auto trim = Settings("Trim", {Speed(6.0f), offset});
    auto calm = Settings("Calm", {});
    overrider.AddSettings(*trim);
    EXPECT_EQ(sail.offset(), engine::Vector3(1.0f, 2.0f, 3.0f));
    overrider.Remove(*trim);
    sail.speed = 9.0f;  // game code, after the first override
    overrider.AddSettings(*calm);
    EXPECT_EQ(sail.speed, 1.0f);
    EXPECT_EQ(sail.offset(), engine::Vector3(0.0f));
}

TEST_F(FieldValueOverriderTest, RemoveAllBeforeAnyOverrideWritesNothing) {
    sail.speed = 7.0f;
    overrider.RemoveAll();
    ASSERT_TRUE(overrider.defaultValues.has_value());
    EXPECT_TRUE(overrider.defaultValues->empty());
    EXPECT_EQ(sail.speed, 7.0f);
}

TEST_F(FieldValueOverriderTest, AFailingItemStopsTheRecalculationAndKeepsWhatWasWritten) {
    Item unknown = Speed(0.0f);
    unknown.name = "sails";
    Item wrongType = Speed(0.0f);
    wrongType.name = "knots";
    Item unsupported = Speed(0.0f);
    unsupported.fieldTypeString = "System.Double";
    Item wrongKind = Speed(0.0f);
    wrongKind.memberType = static_cast<z_MemberKind>(8);
    struct Case {
        Item failing;
        std::string message;
    };
    for (const Case& c :
         {Case{unknown, "no public member sails"}, Case{wrongType, "does not fit"},
          Case{unsupported, "Does no support type System.Double"}, Case{wrongKind, "member kind"}}) {
        auto broken = Settings("Broken", {Speed(5.0f), c.failing, Label("red")});
        try {
            overrider.AddSettings(*broken);
            ADD_FAILURE() << c.message;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.message));
        }
        EXPECT_EQ(sail.speed, 5.0f);
        EXPECT_EQ(sail.label, "white");
        EXPECT_EQ(overrider.CountOf(*broken), 1) << "the registry change stays";
        overrider.RemoveAll();
    }
}

TEST_F(FieldValueOverriderTest, TheTargetMustBeOfTheSettingsType) {
    auto& rope = SceneObject::Create("Rope").AddComponent<Rope>();
    overrider.targetComponent = &rope;
    auto storm = Settings("Storm", {Speed(5.0f)});
    EXPECT_THROW(overrider.AddSettings(*storm), std::invalid_argument);
}

TEST_F(FieldValueOverriderTest, TheEditorListsTypesWithOverridableMembersAndNamesThem) {
    z_ComponentTypes::Register(z_ComponentType{"Kestrix.Utils.Knot", "Assembly-CSharp", nullptr, nullptr});
    EXPECT_THAT(z_FieldValueOverriderSettings::GetTypeNamesDropdown(), ElementsAre(sailType));

    auto settings = Settings("Storm", {});
    settings->AddItem();
    EXPECT_EQ(settings->items.at(0).targetTypeString, "Kestrix.Utils.Sail");
    settings->OnTargetTypeChanged();
    EXPECT_EQ(settings->items.at(0).targetTypeString, "Kestrix.Utils.Sail, Assembly-CSharp");
}

}  // namespace
