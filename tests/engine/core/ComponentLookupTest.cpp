/*
 * Exercises component lookup by class, by base class and by interface, on one object and across
 * the scene. Many checks ask twice or ask again after a change, because the first answer for a
 * class is remembered and later ones are built on it. The classes below give the lookups something
 * to tell apart, and the later tests destroy components or bring in many new classes between
 * questions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Wheel and Seat are found when Part is asked for; Lamp shares only Behaviour with them and has to
// be passed over.
class Part : public engine::Behaviour {};
class Wheel : public Part {};
class Seat final : public Part {};
class Lamp final : public engine::Behaviour {};

// An interface that sits before the component part, so a cast moves the pointer.
class Glowing {
public:
    virtual ~Glowing() = default;
    int brightness = 7;
};
class Lantern final : public Glowing, public engine::Behaviour {};

// Each number makes a class of its own with its own typeid, which gives the tests as many classes
// as they need.
template <int kKind>
class Kind final : public engine::Behaviour {};

using ComponentLookupTest = testing_support::AppTest;

TEST_F(ComponentLookupTest, FindsDerivedClassesInAttachOrder) {
    SceneObject& o = SceneObject::Create("cart");
    Lamp& lamp = o.AddComponent<Lamp>();
    Seat& seat = o.AddComponent<Seat>();
    Wheel& wheel = o.AddComponent<Wheel>();

    // The lamp was attached first but is no Part, so the seat is the first match.
    EXPECT_EQ(o.GetComponent<Part>(), &seat);
    EXPECT_THAT(o.GetComponents<Part>(), ElementsAre(&seat, &wheel));
    EXPECT_EQ(o.GetComponent<Wheel>(), &wheel);
    EXPECT_EQ(o.GetComponent<Lamp>(), &lamp);
    EXPECT_EQ(o.GetComponent<engine::Transform>(), &o.transform());
    // The transform is a component but no Behaviour, so it is not in the list.
    EXPECT_THAT(o.GetComponents<engine::Behaviour>(), ElementsAre(&lamp, &seat, &wheel));
    // Asked again, from what was learnt.
    EXPECT_EQ(o.GetComponent<Part>(), &seat);
    EXPECT_THAT(o.GetComponents<Part>(), ElementsAre(&seat, &wheel));
}

TEST_F(ComponentLookupTest, AnswersNullWhenNoneMatches) {
    SceneObject& bare = SceneObject::Create("bare");
    EXPECT_EQ(bare.GetComponent<Lamp>(), nullptr);
    EXPECT_THAT(bare.GetComponents<Part>(), IsEmpty());

    SceneObject& o = SceneObject::Create("lit");
    o.AddComponent<Lamp>();
    EXPECT_EQ(o.GetComponent<Part>(), nullptr);
    // Asked twice on purpose: the answer that nothing matches must hold the second time too.
    EXPECT_EQ(o.GetComponent<Part>(), nullptr);
    EXPECT_EQ(o.GetComponent<Glowing>(), nullptr);
}

TEST_F(ComponentLookupTest, CastsToAnInterfaceAtAnotherOffset) {
    SceneObject& o = SceneObject::Create("porch");
    o.AddComponent<Lamp>();
    Lantern& lantern = o.AddComponent<Lantern>();

    // The first round works out the cast and the second uses what was learnt; both must give the
    // moved pointer. Reading brightness through it would go wrong with an address that was not
    // adjusted.
    for (int ask = 0; ask < 2; ++ask) {
        Glowing* glowing = o.GetComponent<Glowing>();
        ASSERT_EQ(glowing, static_cast<Glowing*>(&lantern));
        EXPECT_EQ(glowing->brightness, 7);
    }
    EXPECT_EQ(engine::ComponentCast<Glowing>(lantern), static_cast<Glowing*>(&lantern));
    EXPECT_THAT(engine::FindObjectsOfType<Glowing>(), ElementsAre(static_cast<Glowing*>(&lantern)));
}

TEST_F(ComponentLookupTest, SkipsDestroyedComponentsBeforeAndAfterTheyAreFreed) {
    SceneObject& o = SceneObject::Create("cart");
    Seat& front = o.AddComponent<Seat>();
    Seat& back = o.AddComponent<Seat>();
    Wheel& wheel = o.AddComponent<Wheel>();
    ASSERT_EQ(o.GetComponent<Part>(), &front);

    // The component stops being found at once, though it stays in the object's list until the next
    // frame.
    engine::DestroyImmediate(front);
    EXPECT_EQ(o.GetComponent<Part>(), &back);
    EXPECT_THAT(o.GetComponents<Seat>(), ElementsAre(&back));

    app().Step();  // the destroyed seat leaves the object's list
    // The transform, the second seat and the wheel.
    EXPECT_EQ(o.componentCount(), 3u);
    EXPECT_EQ(o.GetComponent<Part>(), &back);
    EXPECT_THAT(o.GetComponents<Part>(), ElementsAre(&back, &wheel));

    engine::DestroyImmediate(back);
    engine::DestroyImmediate(wheel);
    app().Step();
    EXPECT_EQ(o.GetComponent<Part>(), nullptr);
    EXPECT_THAT(o.GetComponents<Part>(), IsEmpty());

    // The object has just answered null for Part; that answer must not outlive a newly added
    // match.
    Wheel& spare = o.AddComponent<Wheel>();
    EXPECT_EQ(o.GetComponent<Part>(), &spare);
}

TEST_F(ComponentLookupTest, FindsComponentsOfInactiveObjectsAndDisabledComponents) {
    SceneObject& o = SceneObject::Create("shed");
    Lamp& lamp = o.AddComponent<Lamp>();
    lamp.SetEnabled(false);
    o.SetActive(false);
    // GetComponent looks at neither the active nor the enabled flag. GetComponentInChildren passes
    // over inactive objects unless given true, and then finds the lamp even though it is disabled.
    EXPECT_EQ(o.GetComponent<Lamp>(), &lamp);
    EXPECT_EQ(o.GetComponentInChildren<Lamp>(), nullptr);
    EXPECT_EQ(o.GetComponentInChildren<Lamp>(true), &lamp);
}

// Classes numbered after a class was first asked for, past the first size of the tables.
template <int... kKinds>
void AddKinds(SceneObject& o, std::integer_sequence<int, kKinds...>) {
    (o.AddComponent<Kind<kKinds>>(), ...);
}

TEST_F(ComponentLookupTest, KeepsAnsweringAsManyMoreClassesAreMet) {
    SceneObject& first = SceneObject::Create("first");
    Wheel& wheel = first.AddComponent<Wheel>();
    // Asked before the 150 further classes exist, so that what was learnt here has to survive the
    // growth.
    ASSERT_EQ(first.GetComponent<Part>(), &wheel);

    SceneObject& crowded = SceneObject::Create("crowded");
    AddKinds(crowded, std::make_integer_sequence<int, 150>());
    Seat& seat = crowded.AddComponent<Seat>();

    EXPECT_EQ(first.GetComponent<Part>(), &wheel);
    EXPECT_EQ(crowded.GetComponent<Part>(), &seat);
    // The transform is at place 0, so Kind<0> is at 1 and Kind<149> at 150.
    EXPECT_EQ(crowded.GetComponent<Kind<149>>(), &crowded.componentAt(150));
    EXPECT_EQ(crowded.GetComponent<Kind<0>>(), &crowded.componentAt(1));
    // 150 kinds and the seat; the transform does not count.
    EXPECT_EQ(crowded.GetComponents<engine::Behaviour>().size(), 151u);
    EXPECT_THAT(engine::FindObjectsOfType<Part>(), ElementsAre(&wheel, &seat));
}

// A visit that numbers more classes (growing the tables) before the next match is found.
TEST_F(ComponentLookupTest, GoesOnWhenTheVisitNumbersNewClasses) {
    SceneObject& o = SceneObject::Create("cart");
    o.AddComponent<Seat>();
    o.AddComponent<Lamp>();
    o.AddComponent<Wheel>();
    engine::ComponentIndex& index = o.componentIndex();
    std::vector<engine::Ref<engine::Component>> components;
    std::vector<uint32_t> classes;
    // Builds the two parallel lists that ForEachOn walks: the components, and the number of each
    // one's class. typeid of a reference to a polymorphic object gives its real class, not
    // Component.
    for (size_t i = 0; i < o.componentCount(); ++i) {
        engine::Component& c = o.componentAt(i);
        components.emplace_back(c);
        classes.push_back(index.TypeNumber(typeid(c)));
    }
    // The class list is one entry longer than the component list, as this marker closes it.
    classes.push_back(engine::ComponentIndex::kEndOfList);

    std::vector<Part*> seen;
    index.ForEachOn<Part>(components, classes, [&](Part* part) {
        seen.push_back(part);
        // Runs inside the visit, between the seat and the wheel. New classes are numbered on
        // another object, so the lists being walked do not change, only the tables behind them.
        if (seen.size() == 1) AddKinds(SceneObject::Create("other"), std::make_integer_sequence<int, 100>());
        // True asks for the next match.
        return true;
    });
    EXPECT_THAT(seen, ElementsAre(o.GetComponent<Seat>(), o.GetComponent<Wheel>()));
}

}  // namespace
