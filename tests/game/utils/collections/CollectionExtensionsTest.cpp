/*
 * Pins the edge cases of the collection helpers: stepping, editing, joining, lookups, lazy
 * filters, random choice and deferred removal. The plain tests work on local containers alone.
 * Those that involve randomness or deferred removal use the app fixture, and they compare the
 * app's generator with a copy taken earlier to find out whether a helper drew from it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/utils/collections/z_ArrayExtension.hpp"
#include "game/utils/collections/z_DictionaryExtension.hpp"
#include "game/utils/collections/z_LinqExtension.hpp"
#include "tests/support/TestApp.hpp"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using namespace std::string_literals;

namespace {

const std::vector<std::string> kAbc = {"a", "b", "c"};

struct StepCase {
    std::string current;
    int inc;
    std::string expected;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "from " << c.current << " by " << c.inc;
}

class StepByElement : public testing::TestWithParam<StepCase> {};

TEST_P(StepByElement, WrapsOnce) {
    EXPECT_EQ(z_ArrayExtension::GetNext(kAbc, GetParam().current, GetParam().inc), GetParam().expected);
}

// Stepping b by 5 points to position 6 of a list of three and lands on the first element. An
// element that is not in the list acts as if it stood just before the first, so one step forward
// gives a.
INSTANTIATE_TEST_SUITE_P(Table, StepByElement,
                         testing::Values(StepCase{"c", 1, "a"}, StepCase{"a", -1, "c"}, StepCase{"b", 5, "a"},
                                         StepCase{"missing", 1, "a"}, StepCase{"a", 1, "b"}));

struct IndexStepCase {
    int index;
    int inc;
    bool cycle;
    int expectedIndex;
};

void PrintTo(const IndexStepCase& c, std::ostream* os) {
    *os << "index " << c.index << " by " << c.inc << (c.cycle ? " cycling" : " clamped");
}

class StepByIndex : public testing::TestWithParam<IndexStepCase> {};

TEST_P(StepByIndex, WrapsOrClampsAndWritesTheIndexBack) {
    int index = GetParam().index;
    // The index is passed by reference and moved along with the step. From 2 by 1 it becomes 0
    // when cycling and stays 2 when clamped.
    const std::string& element = z_ArrayExtension::GetNext(kAbc, index, GetParam().inc, GetParam().cycle);
    EXPECT_EQ(index, GetParam().expectedIndex);
    EXPECT_EQ(element, kAbc[static_cast<size_t>(GetParam().expectedIndex)]);
}

INSTANTIATE_TEST_SUITE_P(Table, StepByIndex,
                         testing::Values(IndexStepCase{2, 1, true, 0}, IndexStepCase{2, 1, false, 2},
                                         IndexStepCase{0, -1, true, 2}, IndexStepCase{0, -1, false, 0},
                                         IndexStepCase{0, 1, true, 1}));

TEST(CollectionExtensionsTest, SteppingThroughAnEmptyListFails) {
    const std::vector<int> empty;
    int index = 0;
    // A literal cannot bind to the index reference, so 1 is an element to look for here; the
    // variable in the next call selects the overload that steps by index.
    EXPECT_THROW(z_ArrayExtension::GetNext(empty, 1), std::out_of_range);
    EXPECT_THROW(z_ArrayExtension::GetNext(empty, index), std::out_of_range);
}

TEST(CollectionExtensionsTest, ListEditing) {
    std::vector<std::string> list = {"x", "y", "x", "x"};
    // The suffix makes the argument a std::string, the element type of the list, instead of a
    // character array.
    z_ArrayExtension::RemoveAll(list, "x"s);
    EXPECT_THAT(list, ElementsAre("y"));

    EXPECT_TRUE(z_ArrayExtension::AddUnique(list, "z"s));
    EXPECT_FALSE(z_ArrayExtension::AddUnique(list, "z"s));
    EXPECT_THAT(list, ElementsAre("y", "z"));

    z_ArrayExtension::RemoveFirst(list);
    EXPECT_THAT(list, ElementsAre("z"));
    z_ArrayExtension::RemoveFirst(list);
    // The list is already empty at this point, and removing from it must do nothing.
    z_ArrayExtension::RemoveFirst(list);
    EXPECT_THAT(list, IsEmpty());

    std::set<int> set = {4, 5};
    // Filling replaces the old content, so 4 and 5 are gone, and the three sevens collapse into
    // one because a set holds no duplicates.
    z_ArrayExtension::Fill(set, 7, 3);
    EXPECT_THAT(set, ElementsAre(7));
    z_ArrayExtension::Fill(list, "q"s, 0);
    EXPECT_THAT(list, IsEmpty());
}

TEST(CollectionExtensionsTest, TheFirstOccurrenceDecidesIsLast) {
    // An empty list answers true, for an element it does not contain.
    EXPECT_TRUE(z_ArrayExtension::IsLast(std::vector<char>{}, 'a'));
    // The first a is at position 0, so the answer is false although another a ends the list.
    EXPECT_FALSE(z_ArrayExtension::IsLast(std::vector<char>{'a', 'b', 'a'}, 'a'));
    EXPECT_TRUE(z_ArrayExtension::IsLast(std::vector<char>{'a', 'b'}, 'b'));
    EXPECT_TRUE(z_ArrayExtension::IsAnyOf(2, std::vector<int>{1, 2}));
    EXPECT_FALSE(z_ArrayExtension::IsAnyOf(3, std::vector<int>{1, 2}));
}

TEST(CollectionExtensionsTest, EmptinessTestsTreatAnAbsentCollectionAsEmpty) {
    const std::map<std::string, int> empty, full = {{"a", 1}};
    // These tests take pointers, so that null can stand for a collection that is not there.
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(z_ArrayExtension::IsNullOrEmpty(absent));
    EXPECT_TRUE(z_ArrayExtension::IsNullOrEmpty(&empty));
    EXPECT_TRUE(z_ArrayExtension::IsNotNullOrEmpty(&full));
    EXPECT_FALSE(z_ArrayExtension::IsNotNullAndNotEmpty(absent));
}

TEST(CollectionExtensionsTest, JoinWritesTextFormsWithTheDelimiter) {
    const std::vector<int> digits = {1, 2, 3};
    EXPECT_EQ(z_ArrayExtension::Join(digits), "1\t2\t3");
    EXPECT_EQ(z_ArrayExtension::Join(digits, ", "), "1, 2, 3");
    // Floats appear in their short form: 0.1 without further digits and 2 without a decimal point.
    EXPECT_EQ(z_ArrayExtension::Join(std::vector<float>{0.1f, 2.0f}, ";"), "0.1;2");
    EXPECT_EQ(z_ArrayExtension::Join(std::vector<int>{}), "");
    // A null entry gives empty text but keeps its delimiter, so the positions of the others stay
    // recognisable.
    EXPECT_EQ(z_ArrayExtension::Join(std::vector<const char*>{"a", nullptr, "b"}, ","), "a,,b");
}

TEST(CollectionExtensionsTest, ForEachVisitsInOrderAndStopsAtAFailure) {
    std::vector<int> list = {1, 2, 3};
    std::vector<int> seen;
    // The same list comes back by reference, which the compared addresses prove, so calls can be
    // chained.
    EXPECT_EQ(&z_ArrayExtension::ForEach(list, [&seen](int v) { seen.push_back(v); }), &list);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));

    seen.clear();
    // The exception passes through to the caller. Element 1 was handled before it, and 3 is not
    // visited any more.
    EXPECT_THROW(z_ArrayExtension::ForEach(list,
                                           [&seen](int v) {
                                               if (v == 2) throw std::runtime_error("stop");
                                               seen.push_back(v);
                                           }),
                 std::runtime_error);
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST(CollectionExtensionsTest, DictionaryLookupsAndCounting) {
    std::map<std::string, int> counts = {{"ads", 2}};
    EXPECT_EQ(z_ArrayExtension::GetSafe(counts, "ads"), 2);
    // A missing key gives the type's zero value unless a fallback is passed. Looking it up must
    // not insert it either: the map compared at the end has no such key.
    EXPECT_EQ(z_ArrayExtension::GetSafe(counts, "none"), 0);
    EXPECT_EQ(z_ArrayExtension::GetSafe(counts, "none", 9), 9);
    EXPECT_EQ(z_DictionaryExtension::GetOrDefault(counts, "none", 4), 4);

    const auto addOne = [](int old) { return old + 1; };
    // For a key that exists, the function gets the old value and the plain value is ignored: 2
    // becomes 3. For a new key the plain value 1 is stored and the function, which would give 100,
    // is not used.
    z_DictionaryExtension::SetOrUpdate(counts, "ads", 1, addOne);
    z_DictionaryExtension::SetOrUpdate(counts, "offers", 1, [](int) { return 100; });
    EXPECT_THAT(counts, ElementsAre(Pair("ads", 3), Pair("offers", 1)));
}

TEST(CollectionExtensionsTest, LazyFiltersRunOnEveryWalk) {
    std::vector<const char*> list = {"a", nullptr, "b"};
    auto present = z_ArrayExtension::WhereNotNull(list);
    // The elements are compared as pointers, so the filter must pass on the very entries of the
    // list.
    EXPECT_THAT(std::vector<const char*>(present.begin(), present.end()), ElementsAre(list[0], list[2]));

    std::vector<int> numbers = {1, 2, 1, 3};
    auto others = z_LinqExtension::Except(numbers, 1);
    EXPECT_THAT(std::vector<int>(others.begin(), others.end()), ElementsAre(2, 3));
    // The filter refers to the vector and walks it anew each time, so the added 4 shows up without
    // building the filter again. The vector therefore has to outlive the filter.
    numbers.push_back(4);
    EXPECT_THAT(std::vector<int>(others.begin(), others.end()), ElementsAre(2, 3, 4));
}

TEST(CollectionExtensionsTest, AnyStopsAtTheFirstMatchAndNeverAsksForNoLength) {
    std::vector<int> asked;
    EXPECT_TRUE(z_LinqExtension::Any(5, [&asked](int i) {
        asked.push_back(i);
        return i == 1;
    }));
    EXPECT_THAT(asked, ElementsAre(0, 1));
    // The predicate throws when asked, so a length of 0 must give the answer without calling it.
    EXPECT_FALSE(z_LinqExtension::Any(0, [](int) -> bool { throw std::logic_error("asked"); }));
}

class RandomCollectionTest : public testing_support::AppTest {};

TEST_F(RandomCollectionTest, RandomChoicesComeFromTheSharedGenerator) {
    const std::vector<int> list = {10, 20, 30, 40};
    const std::list<int> linked(list.begin(), list.end());
    app().random().Seed(5);
    const int first = z_ArrayExtension::GetRandom(list);
    const int linq = z_LinqExtension::Random(linked);
    // The same seed must give the same two choices as long as they are drawn in the same order,
    // which ties both helpers to the app's generator.
    app().random().Seed(5);
    EXPECT_EQ(z_ArrayExtension::GetRandom(list), first);
    EXPECT_EQ(z_LinqExtension::Random(linked), linq);

    // A copy in the same state as the shared generator. If both give the same next number
    // afterwards, nothing was drawn in between.
    engine::Random before = app().random();
    EXPECT_EQ(z_LinqExtension::Random(std::vector<int>{}), 0);
    EXPECT_EQ(app().random().NextUInt(), before.NextUInt());  // nothing drawn
    // For an empty collection this helper throws, while the one above gives the type's zero value.
    EXPECT_THROW(z_ArrayExtension::GetRandom(std::vector<int>{}), std::out_of_range);
}

TEST_F(RandomCollectionTest, ShufflesKeepEveryElementAndLeaveTheSharedGeneratorAlone) {
    std::vector<int> list(50);
    for (int i = 0; i < 50; ++i) list[static_cast<size_t>(i)] = i;
    std::vector<int> one = {7};
    engine::Random before = app().random();

    z_ArrayExtension::Shuffle(list);
    z_ArrayExtension::Shuffle(one);

    EXPECT_EQ(app().random().NextUInt(), before.NextUInt());
    std::vector<int> sorted = list;
    // Sorting removes the order, which cannot be predicted, and leaves the check that each number
    // from 0 to 49 is still there once.
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    EXPECT_THAT(one, ElementsAre(7));

    const std::map<std::string, int> source = {{"a", 1}, {"b", 2}, {"c", 3}};
    // A map is ordered by its keys and cannot be shuffled in place, so the pairs come back in a
    // new sequence and the source stays as it was.
    const auto shuffled = z_ArrayExtension::Shuffle(source);
    EXPECT_THAT(shuffled, UnorderedElementsAre(Pair("a", 1), Pair("b", 2), Pair("c", 3)));
    EXPECT_THAT(source, ElementsAre(Pair("a", 1), Pair("b", 2), Pair("c", 3)));
}

TEST_F(RandomCollectionTest, DeferredRemovalTakesEachPendingItemOnce) {
    std::vector<std::string> list = {"a", "b", "a"};
    std::vector<std::string> other = {"a"};
    z_ArrayExtension::RemoveLater(list, "a"s);
    // Queued a second time on purpose: an item that is already pending is not taken twice.
    z_ArrayExtension::RemoveLater(list, "a"s);
    z_ArrayExtension::RemoveLater(list, "gone"s);
    EXPECT_THAT(list, ElementsAre("a", "b", "a"));

    // The result counts the distinct pending items, a and gone, although gone is not in the list.
    // Only the first a is removed, so b and the second a remain.
    EXPECT_EQ(z_ArrayExtension::RemoveLaterRun(list), 2);
    EXPECT_THAT(list, ElementsAre("b", "a"));
    // The run has used up the pending items, so running again changes nothing.
    EXPECT_EQ(z_ArrayExtension::RemoveLaterRun(list), 0);
    // Nothing was queued for this list, so its a stays although an equal item was queued for the
    // other one.
    EXPECT_EQ(z_ArrayExtension::RemoveLaterRun(other), 0);
    EXPECT_THAT(other, ElementsAre("a"));
}

}  // namespace
