/*
 * Checks that an ordered dictionary can be flattened into two parallel lists, keyData and
 * valueData, and rebuilt from them. The tests fill the table or the lists by hand, call
 * OnBeforeSerialize or OnAfterDeserialize themselves, and compare order, duplicates, uneven
 * lengths and null keys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "game/utils/collections/EditorSerializedDictionary.hpp"

using testing::ElementsAre;
using testing::Pair;

namespace {

class RecordsBySaveKey : public Torvane::EditorSerializedDictionary<std::string, int> {};

TEST(EditorSerializedDictionaryTest, StoresItsEntriesInOrderAndRestoresAnEqualTable) {
    RecordsBySaveKey table;
    table["slot2"] = 20;
    table["slot0"] = 0;
    table["slot1"] = 10;
    table["slot2"] = 21;  // a replaced entry keeps its place

    table.OnBeforeSerialize();
    EXPECT_THAT(table.keyData, ElementsAre("slot2", "slot0", "slot1"));
    EXPECT_THAT(table.valueData, ElementsAre(21, 0, 10));

    RecordsBySaveKey restored;
    // Copying just the two lists shows that they carry the whole state, order included.
    restored.keyData = table.keyData;
    restored.valueData = table.valueData;
    restored.OnAfterDeserialize();
    EXPECT_THAT(restored, ElementsAre(Pair("slot2", 21), Pair("slot0", 0), Pair("slot1", 10)));
}

TEST(EditorSerializedDictionaryTest, RestoresUpToTheShorterListWithTheLaterOfEqualKeys) {
    RecordsBySaveKey table;
    // Index 3 has no value, so "d" is dropped; the second "a" replaces 1 with 3 but keeps the
    // first place.
    table.keyData = {"a", "b", "a", "d"};
    table.valueData = {1, 2, 3};

    table.OnAfterDeserialize();

    EXPECT_THAT(table, ElementsAre(Pair("a", 3), Pair("b", 2)));
    EXPECT_THROW(table.at("d"), std::out_of_range);
}

TEST(EditorSerializedDictionaryTest, EmptyListsRestoreAnEmptyTable) {
    RecordsBySaveKey table;
    // This entry is never written to the lists, so restoring has to clear the table and not merge
    // into it.
    table["old"] = 1;
    table.OnAfterDeserialize();
    EXPECT_TRUE(table.empty());
}

class ByName : public Torvane::EditorSerializedDictionary<const char*, int> {};

TEST(EditorSerializedDictionaryTest, SkipsPairsWhoseKeyIsMissing) {
    ByName table;
    // A pointer key can be null; that pair is left out, value and all, and "x" remains.
    table.keyData = {nullptr, "x"};
    table.valueData = {1, 2};
    table.OnAfterDeserialize();
    EXPECT_EQ(table.size(), 1u);
}

}  // namespace
