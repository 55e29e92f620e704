// Room names, invite ids and links, the version check and nick names, from the lobby's class-wide
// operations.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/net/RoomService.hpp"
#include "game/customization/BSIPlayerCustomization.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetAuthentication.hpp"
#include "game/player/NetUserId.hpp"
#include "tests/support/TestApp.hpp"

namespace network_test {
namespace {

using LobbyNamesTest = testing_support::AppTest;

TEST_F(LobbyNamesTest, ASlotsRoomIsNamedByTheHashOfTheUserIdAndTheSlot) {
    // The hash starts at 0 and takes one step per character: multiply by 1664525, add the
    // character's code, add 1013904223, all modulo 2^32. For "a" that is 0 + 97 + 1013904223 =
    // 1013904320, and "ab" feeds this value into the next step.
    EXPECT_EQ(AdditionalRPCs::HashLy(""), 0u);
    EXPECT_EQ(AdditionalRPCs::HashLy("a"), 97u + 1013904223u);
    EXPECT_EQ(AdditionalRPCs::HashLy("ab"), (97u + 1013904223u) * 1664525u + 98u + 1013904223u);
    // The four UTF-8 bytes are U+1F600, which UTF-16 writes as 0xD83D and 0xDE00. The hash
    // therefore takes two steps here, not one per byte or one per character.
    EXPECT_EQ(AdditionalRPCs::HashLy("\xF0\x9F\x98\x80"),
              ((0xD83Du + 1013904223u) * 1664525u) + 0xDE00u + 1013904223u)
        << "a character beyond 16 bits counts as its two UTF-16 units";

    const std::string hash = std::to_string(AdditionalRPCs::HashLy(NetUserId()));
    EXPECT_EQ(LobbyController::UserHash(), hash);
    // The slot is written with two digits, so slot 3 ends the name in "03". The hash is plain
    // decimal text of no fixed length.
    EXPECT_EQ(LobbyController::GetRoomName(3), "ID" + hash + "03");
    EXPECT_EQ(LobbyController::GetRoomName(3), LobbyController::GetRoomName(3));
    EXPECT_EQ(LobbyController::GetSaveSlotIndexFromRoomName("ID" + hash + "03"), 3);
}

TEST_F(LobbyNamesTest, InviteIdsCarryTheRegionIndexAndParseBackToTheRoom) {
    // An invite id holds a region as its position in this list, so the order matters as much as
    // the names: "eu" is 1 and "us" is 6. Another order would change what the ids below mean.
    ASSERT_EQ(LobbyController::AllRegions(),
              (std::vector<std::string>{"asia", "eu", "jp", "ru", "sa", "tr", "us"}));
    // The id is "ID", the user hash, two digits of slot and two of region: "123", slot 3 and "eu"
    // at index 1 give ID 123 03 01. Without its last two digits it is the room name.
    EXPECT_EQ(LobbyController::GetInviteID("123", 3, "eu"), "ID1230301");
    EXPECT_EQ(LobbyController::GetInviteID("123", 12, "us"), "ID1231206");
    EXPECT_EQ(LobbyController::GetInviteID("123", 3, "nowhere"), "") << "no id for an unlisted region";

    struct Case {
        const char* id;
        const char* room;  // empty: refused
        const char* region;
    };
    // "ID1230307" names index 7, one past "us" at 6. "ID0100" has four digits, which the slot and
    // region would use up, with none left for a hash. The others fail on a letter among the
    // digits, a wrong prefix or no text.
    for (const Case c : {Case{"ID1230301", "ID12303", "eu"}, Case{"ID1230306", "ID12303", "us"},
                         Case{"ID0100", "", ""}, Case{"ID1a30301", "", ""}, Case{"ID1230307", "", ""},
                         Case{"XX1230301", "", ""}, Case{"", "", ""}}) {
        SCOPED_TRACE(c.id);
        // Both start with a leftover value, so the checks below also show that a refused id
        // empties them.
        std::string room = "stale";
        std::string region = "stale";
        EXPECT_EQ(LobbyController::HasInviteParamsInID(c.id, room, region), std::string(c.room) != "");
        EXPECT_EQ(room, c.room);
        EXPECT_EQ(region, c.region);
    }
}

TEST_F(LobbyNamesTest, InviteLinksNeedBothKeysInTheirOrder) {
    const std::string link = LobbyController::InviteLink("ID12303", "eu");
    // The comparison starts at "/invite", which leaves the host part of the link out of the test.
    EXPECT_EQ(link.substr(link.find("/invite")), "/invite?room_id=ID12303&room_region=eu");
    struct Case {
        std::string url;
        const char* room;  // empty: refused
        const char* region;
    };
    // The third link shows where values end: the region stops at the second '=', giving "eu" from
    // "eu=x", and the later room_id does not replace ID1. The second has both keys but in the
    // wrong order, and is refused.
    for (const Case& c :
         {Case{link, "ID12303", "eu"}, Case{"https://h/invite?room_region=eu&room_id=ID12303", "", ""},
          Case{"https://h/invite?room_id=ID1&room_region=eu=x&room_id=ID2", "ID1", "eu"},
          Case{"https://h/invite?room_id=ID1", "", ""}, Case{"", "", ""}}) {
        SCOPED_TRACE(c.url);
        std::string room;
        std::string region;
        EXPECT_EQ(LobbyController::HasInviteParams(c.url, room, region), std::string(c.room) != "");
        EXPECT_EQ(room, c.room);
        EXPECT_EQ(region, c.region);
    }
}

TEST_F(LobbyNamesTest, MajorVersionsPlayTogetherWhenAGroupHoldsBoth) {
    // The major version of the running game is now 1, and the calls below are measured against it.
    app().application().version = "1.5";
    EXPECT_TRUE(LobbyController::IsVersionMatchesWithApplicationVersion("1.9")) << "the same major version";
    EXPECT_FALSE(LobbyController::IsVersionMatchesWithApplicationVersion("2.0"))
        << "the default groups: [[0]]";
    // The setting is a list of groups of major versions. Majors 1 and 2 share a group here, so
    // "2.0" passes, while 3 is in none. A version whose major part is not a number, or is absent,
    // is refused.
    RemoteConfig::SetVariables({{"compatible_versions", "[[1,2]]"}});
    EXPECT_TRUE(LobbyController::IsVersionMatchesWithApplicationVersion("2.0"));
    EXPECT_FALSE(LobbyController::IsVersionMatchesWithApplicationVersion("3.0"));
    EXPECT_FALSE(LobbyController::IsVersionMatchesWithApplicationVersion("x.0"));
    EXPECT_FALSE(LobbyController::IsVersionMatchesWithApplicationVersion(""));
    EXPECT_TRUE(LobbyController::IsVersionMatches()) << "outside a room nothing is checked";
}

TEST_F(LobbyNamesTest, NickNamesKeepTheirAsciiAndCustomizationStartsWithTheDefaults) {
    // Characters beyond ASCII are dropped with all their bytes, two for the accented letter and
    // three for the euro sign, and nothing is put in their place. A name made up of such
    // characters ends up empty.
    EXPECT_EQ(LobbyController::OnlyOneByte("An\xC3\xA9 B\xE2\x82\xAC!"), "An B!");
    EXPECT_EQ(LobbyController::OnlyOneByte("\xC3\xA9\xC3\xBC"), "");
    EXPECT_EQ(AdditionalRPCs::DecodeStr(AdditionalRPCs::EncodeStr("Ana")), "Ana");
    // 0xFF never occurs in UTF-8, so it decodes to U+FFFD, whose bytes are EF BF BD. The expected
    // text is split in two because a 'B' straight after \xBD would be read as another hex digit.
    EXPECT_EQ(AdditionalRPCs::DecodeStr({'A', 0xFF, 'B'}),
              "A\xEF\xBF\xBD"
              "B")
        << "a bad byte is replaced";

    BSIPlayerCustomization first;
    EXPECT_EQ(first.currentSexPlayerType, SexPlayerType::Male);
    // Each sex has a data entry of its own from the start, so both are checked for the default
    // name.
    ASSERT_NE(first.GetDataCurrentSex(SexPlayerType::Male), nullptr);
    ASSERT_NE(first.GetDataCurrentSex(SexPlayerType::Female), nullptr);
    EXPECT_EQ(first.GetDataCurrentSex(SexPlayerType::Male)->playerName, "Player");
    EXPECT_EQ(first.GetDataCurrentSex(SexPlayerType::Female)->playerName, "Player");
    EXPECT_EQ(LobbyController::localPlayerName(), "") << "no customization store outside a scene";
}

TEST_F(LobbyNamesTest, AuthenticationQueryKeepsEachValueWhole) {
    NetAuthenticationMobile::AuthParameters parameters;
    parameters.platform = "LinuxPlayer";
    // The value contains both separators of a query. They have to come out as %26 and %3D, or the
    // reader would see an extra key "b".
    parameters.bundleId = "a&b=c";
    parameters.version = "1.0";
    parameters.countryCode = "00";
    // The order of the keys and the '&' after the last pair are part of the expected text.
    EXPECT_EQ(NetAuthenticationMobile::Query(parameters),
              "platform=LinuxPlayer&bundleId=a%26b%3Dc&version=1.0&countryCode=00&");

    NetAuthentication::AddAuthentication();
    const engine::AuthenticationValues& values = engine::RoomService::Get().authValues();
    EXPECT_EQ(values.type, engine::AuthenticationType::Custom);
    EXPECT_EQ(values.userId, NetUserId());
    // The search includes the '&' on both sides, so it matches the whole pair and not the start of
    // a longer value.
    EXPECT_NE(values.parameters.find("&countryCode=00&"), std::string::npos) << "before the country lookup";
}

}  // namespace
}  // namespace network_test
