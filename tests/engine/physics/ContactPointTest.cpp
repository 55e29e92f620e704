/*
 * Checks the feature numbers that the contact generator gives to the contact points of a pair.
 * Each case rests a shape slightly sunk into one fixed floor slab, collects the features, and
 * compares them with those of the same shape moved by a few millimetres. It works on bare shapes,
 * with no app or scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/physics/Shape.hpp"

using engine::Vector3;
namespace geometry = engine::geometry;

namespace {

struct FeatureCase {
    const char* name;
    geometry::ConvexShape resting;  // on the floor slab below
    size_t contacts;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const FeatureCase& c, std::ostream* os) {
    *os << c.name;
}

// The last vector holds half sizes, so the slab's top is at y 0.
const geometry::ConvexShape kFloor =
    geometry::ConvexShape::Box({0, -0.5f, 0}, engine::kIdentityRotation, {5, 0.5f, 5});

std::vector<uint32_t> Features(const geometry::ConvexShape& shape) {
    std::vector<geometry::ContactData> contacts;
    geometry::Contacts({shape, {}}, {kFloor, {}}, contacts);
    std::vector<uint32_t> features;
    for (const auto& c : contacts) features.push_back(c.feature);
    return features;
}

// Takes the shape by value, so the case's own shape keeps its place between nudges.
geometry::ConvexShape Moved(geometry::ConvexShape shape, const Vector3& by) {
    shape.a += by;
    shape.b += by;
    return shape;
}

class ContactFeatures : public testing::TestWithParam<FeatureCase> {};

// Impulses carried between steps find their contact by feature: each contact of a pair has its
// own, and a resting shape nudged a little keeps the same ones.
TEST_P(ContactFeatures, AreDistinctAndSurviveSmallMoves) {
    const FeatureCase& c = GetParam();
    const std::vector<uint32_t> features = Features(c.resting);
    ASSERT_EQ(features.size(), c.contacts);
    // A set drops duplicates, so equal sizes mean that no two contacts share a feature.
    EXPECT_EQ(std::set<uint32_t>(features.begin(), features.end()).size(), features.size());
    for (const Vector3& nudge :
         {Vector3(0.003f, 0, 0), Vector3(0, 0.002f, -0.004f), Vector3(-0.01f, -0.001f, 0.002f)})
        EXPECT_THAT(Features(Moved(c.resting, nudge)), testing::UnorderedElementsAreArray(features));
}

// The shapes sink in a little so that the nudges, at most 0.002 upwards, do not lift them off. The
// box reaches 0.49 - 0.5 = -0.01; the box turned by 45 degrees has its lowest edge at 0.69 -
// 0.707, about -0.017.
INSTANTIATE_TEST_SUITE_P(
    Table, ContactFeatures,
    testing::Values(
        FeatureCase{"box on its face",
                    geometry::ConvexShape::Box({0, 0.49f, 0}, engine::kIdentityRotation, Vector3(0.5f)), 4},
        FeatureCase{"tilted box on an edge",
                    geometry::ConvexShape::Box({0, 0.69f, 0}, engine::Euler(0, 0, 45), Vector3(0.5f)), 2},
        FeatureCase{"lying capsule", geometry::ConvexShape::Capsule({-1, 0.49f, 0}, {1, 0.49f, 0}, 0.5f), 2},
        FeatureCase{"sphere", geometry::ConvexShape::Sphere({0, 0.49f, 0}, 0.5f), 1}));

}  // namespace
