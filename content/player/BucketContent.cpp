/*
 * Gives a held bucket its water, its two hand points and its table of fish. Things that belong in
 * the bucket hang below the bucket itself, while the aim and view points hang below the hand and
 * move with it. The water and fish models start inactive.
 */
#include "content/player/BucketContent.hpp"

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/weapons/Bucket.hpp"

namespace content {
namespace {

using Torvane::ItemType;

struct FishEntry {
    ItemType fish;
    int32_t weight;
};

// The weights add up to 100, so each reads as a percentage: 80 for no fish, 3 for the rarest.
// Changing one shifts the share of all the others.
constexpr FishEntry kBucketFish[] = {
    {ItemType::None, 80},
    {ItemType::RawFishSmall_2, 10},
    {ItemType::RawFishSmall_3, 7},
    {ItemType::RawBeautifulFish, 3},
};

engine::SceneObject& Point(const std::string& name, engine::Transform& parent, const engine::Vector3& at) {
    engine::SceneObject& point = engine::SceneObject::Create(name, &parent);
    point.transform().SetLocalPosition(at);
    return point;
}

}  // namespace

void SetUpBucket(Bucket& bucket, engine::Transform& hand) {
    engine::SceneObject& water = Point("Water", bucket.transform(), engine::Vector3{0.0f, 0.1f, 0.0f});
    water.SetActive(false);
    bucket.water = water;
    bucket.waterChecker = Point("WaterChecker", hand, engine::Vector3{0.0f, -1.5f, 1.5f}).transform();
    bucket.lockActionViewPoint =
        Point("LockActionViewPoint", hand, engine::Vector3{0.0f, -1.0f, 2.0f}).transform();
    for (const FishEntry& entry : kBucketFish) {
        Bucket::BucketFishData data;
        data.fishType = entry.fish;
        data.pValue = entry.weight;
        // The None row still enters the table with its weight, but has no model.
        if (entry.fish != ItemType::None) {
            engine::SceneObject& model = Point("Fish" + std::to_string(static_cast<int>(entry.fish)),
                                               bucket.transform(), engine::Vector3{0.0f, 0.1f, 0.0f});
            model.SetActive(false);
            data.fish = model;
        }
        bucket.BucketFishDatas.push_back(data);
    }
}

}  // namespace content
