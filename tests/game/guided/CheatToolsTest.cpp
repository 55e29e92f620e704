/*
 * Runs the tools behind the cheat panel: adding an item by number, switching the seasonal events
 * and travelling to a chosen island. The item tests type an item number and a count into two input
 * fields, press the button through Add, and then look at the inventory, the last toast and the
 * captured log. Some numbers stand for a whole set of items instead of one, and these differ in
 * whether they read the count. The holiday and travel tests create their own component and check
 * the managers it acts on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serial/Record.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/devices/SupplyPowerSaveData.hpp"
#include "game/guided/cheats/CheatAddCustomItem.hpp"
#include "game/guided/cheats/CheatHoliday.hpp"
#include "game/guided/cheats/CheatTravelIsland.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/world/IslandManager.hpp"
#include "tests/game/guided/GuidedPlayWorld.hpp"

namespace guided_test {
namespace {

using Kestrix::Utils::Cheats::CheatAddCustomItem;
using Torvane::ItemType;

// Has to equal the logged text to the letter, since log().Contains looks for it. A difference
// would fail the rows that expect the line, while the checks that it is absent would pass without
// proving anything.
constexpr const char* kFailed = "<color=red>DOVO ERROE: Cheat code AddItem not work</color>";

class CheatToolsTest : public GuidedPlayWorld {
protected:
    CheatToolsTest() {
        tool.itemIdInput = Field("ItemId");
        tool.countInput = Field("Count");
    }
    static engine::Ref<engine::ui::InputField> Field(const char* name) {
        return engine::Ref<engine::ui::InputField>(
            engine::SceneObject::Create(name).AddComponent<engine::ui::InputField>());
    }
    // Takes the count as text, so a test can also enter something that is not a number.
    void Add(const std::string& item, const std::string& count) {
        tool.itemIdInput->SetText(item);
        tool.countInput->SetText(count);
        tool.AddItem();
    }
    std::vector<SupplyPowerSaveData> Batteries(ItemType item) {
        std::vector<SupplyPowerSaveData> batteries;
        for (const std::string& data : DataOf(item)) {
            SupplyPowerSaveData battery;
            // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
            // value. A record that fails to parse still goes into the list, so its size matches
            // the number of items.
            EXPECT_TRUE(engine::DeserializeRecord(data, battery)) << data;
            batteries.push_back(battery);
        }
        return batteries;
    }

    CheatAddCustomItem& tool = engine::SceneObject::Create("AddItem").AddComponent<CheatAddCustomItem>();
};

TEST_F(CheatToolsTest, FieldsThatAreNotWholeNumbersOrNameNoItemLogTheToolsLineAndAddNothing) {
    const struct {
        const char* name;
        const char* item;
        const char* count;
        // Tells a failed entry from one that merely adds nothing. Item 0 or a count below one is
        // silent, but "0" with "x" is logged: the count is parsed even when the item is none.
        bool logged;
    } cases[] = {{"item by name", "Planks", "5", true},
                 {"count not a number", "1", "five", true},
                 {"no definition", "777", "1", true},
                 {"item none", "0", "5", false},
                 {"item none, count not a number", "0", "x", true},
                 {"count below one", "1", "0", false},
                 {"negative count", "1", "-3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture would otherwise keep the line from an earlier row, and the silent rows would
        // find it.
        log().ClearCapture();
        Add(c.item, c.count);
        EXPECT_EQ(log().Contains(kFailed), c.logged);
        EXPECT_EQ(Count(ItemType::Planks), 0);
        // Looks under the unknown number itself, in case an item without a definition was stored
        // all the same.
        EXPECT_EQ(Count(static_cast<ItemType>(777)), 0);
    }
}

TEST_F(CheatToolsTest, ANumberWithACountAddsThatManyAndToastsThem) {
    Add("1", "5");
    EXPECT_EQ(Count(ItemType::Planks), 5);
    // rfind with position 0 can match only at the very start, so this is a "begins with" check;
    // the item's name after the count is left open.
    EXPECT_EQ(LastToast().rfind("+5 ", 0), 0u) << LastToast();
    EXPECT_FALSE(log().Contains(kFailed));
}

TEST_F(CheatToolsTest, TheEmptySuppliesCodeIgnoresTheCount) {
    // The count is text on purpose: with an ordinary item it would log the failure line, so a
    // clean log shows that this code does not read it.
    Add("8888", "not read");
    const std::vector<SupplyPowerSaveData> batteries = Batteries(ItemType::IslandScannerSupplyPower);
    ASSERT_EQ(batteries.size(), 3u);
    for (const SupplyPowerSaveData& battery : batteries) {
        EXPECT_EQ(battery.batteryCapacity, 0);
        // The maximum may differ from battery to battery, so a range of 2 to 4 is checked, while
        // the charge is 0 in each.
        EXPECT_GE(battery.batteryMaxCapacity, 2);
        EXPECT_LE(battery.batteryMaxCapacity, 4);
    }
    EXPECT_FALSE(log().Contains(kFailed));
}

TEST_F(CheatToolsTest, TheScannerPartsCodeGivesOneOfEach) {
    // The empty count is accepted here as well, and each part comes once.
    Add("1234", "");
    for (ItemType part :
         {ItemType::IslandScannerMicrowave, ItemType::IslandScannerMonitor, ItemType::IslandScannerPrinter,
          ItemType::IslandScannerUmbrella, ItemType::IslandScannerRadio})
        EXPECT_EQ(Count(part), 1) << engine::EnumName(part);
}

TEST_F(CheatToolsTest, SuppliesComeChargedOrEmptyByTheirNumber) {
    // Number 82 gives batteries whose charge equals their maximum, and 173 gives the discharged
    // item type with a charge of 0.
    Add("82", "2");
    Add("173", "1");
    for (const SupplyPowerSaveData& battery : Batteries(ItemType::IslandScannerSupplyPower)) {
        EXPECT_EQ(battery.batteryCapacity, battery.batteryMaxCapacity);
        EXPECT_GE(battery.batteryCapacity, 2);
    }
    const auto empty = Batteries(ItemType::IslandScannerSupplyPowerDischarged);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].batteryCapacity, 0);
}

TEST_F(CheatToolsTest, RoutePagesTakeTheirRoutesSizeAndEachToastSaysTheEnteredCount) {
    Add("83", "3");
    // Counted over the three sizes together, because the route decides the size. Two small pages
    // and a big one would be as right as three medium ones.
    int pages = 0;
    for (ItemType page : {ItemType::IslandScannerRoutePageSmall, ItemType::IslandScannerRoutePageMedium,
                          ItemType::IslandScannerRoutePageBig})
        for (const std::string& data : DataOf(page)) {
            ++pages;
            IslandRouteListData route;
            ASSERT_TRUE(engine::DeserializeRecord(data, route)) << data;
            EXPECT_NE(route.islandType, IslandRouteListData::IslandType::ChristmasIsland1);
        }
    EXPECT_EQ(pages, 3);
    // The toast carries the 3 that was entered, even if the three pages are spread over several
    // item types.
    EXPECT_EQ(LastToast().rfind("+3 ", 0), 0u) << LastToast();
}

TEST_F(CheatToolsTest, ChristmasPagesComeFromTheEvent) {
    Add("126", "2");
    EXPECT_EQ(Count(ItemType::IslandScannerRoutePageChristmas), 2);
}

TEST_F(CheatToolsTest, TheHolidaySwitchesShowAndWriteBothEventsFlags) {
    RemoteConfig::SetVariables({{"christmasEnable", "0"}, {"halloweenEnable", "1"}});
    auto& holiday = engine::SceneObject::Create("Holiday").AddComponent<CheatHoliday>();
    auto makeToggle = [](const char* name) {
        return engine::Ref<engine::ui::Toggle>(
            engine::SceneObject::Create(name).AddComponent<engine::ui::Toggle>());
    };
    holiday.overriveValue = makeToggle("Halloween");
    holiday._christmasToggle = makeToggle("Christmas");
    int oldListener = 0;
    // Subscribed before Open, which has to drop it. The count is read after the toggles have been
    // set by Open and by the test, so a listener that survived would show.
    holiday._christmasToggle->onValueChanged().Subscribe([&oldListener](bool) { ++oldListener; });
    // Starts hidden, so that the active state after Open is the work of Open.
    holiday.gameObject().SetActive(false);

    holiday.Open();
    EXPECT_TRUE(holiday.gameObject().activeSelf());
    EXPECT_TRUE(holiday.overriveValue->isOn());
    EXPECT_FALSE(holiday._christmasToggle->isOn());
    // Both switches are turned against the remote values, Christmas from 0 to on and Halloween
    // from 1 to off, so the managers can only have the new state from the toggles.
    holiday._christmasToggle->SetIsOn(true);
    holiday.overriveValue->SetIsOn(false);
    EXPECT_TRUE(christmas.IsActiveEvent());
    EXPECT_FALSE(halloween.IsActiveHalloweenEvent());
    EXPECT_EQ(oldListener, 0) << "the old listeners are gone";
    holiday.Close();
    EXPECT_FALSE(holiday.gameObject().activeSelf());
}

TEST_F(CheatToolsTest, TravelTakesTheChosenTypeEvenTheChristmasIsland) {
    // Created before the travel button is pressed, as the destination is read back from its
    // LastIslandData.
    IslandManager& islands = engine::SceneObject::Create("Islands").AddComponent<IslandManager>();
    auto& travel = engine::SceneObject::Create("Travel").AddComponent<Scripts::Cheats::CheatTravelIsland>();
    travel.OnChangeTravelIslandType(static_cast<int>(IslandRouteListData::IslandType::ChristmasIsland1));
    travel.Button_Travel();
    EXPECT_EQ(islands.LastIslandData.islandType, IslandRouteListData::IslandType::ChristmasIsland1);
    EXPECT_TRUE(game.IsIsland);
}

}  // namespace
}  // namespace guided_test
