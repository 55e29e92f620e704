/*
 * Holds the table that says which simple shapes stand in for each named object, from held tools to
 * islands and ships. Small builder functions turn a size, a colour, a place and a turn into a
 * Part, and wrappers adjust the finish or tie a part to a collider. MakeTable strings these into
 * rows of a name and its parts, and LookTable builds that list on first use and hands out the same
 * one from then on. The code here only describes shapes; it creates no scene objects and does no
 * name matching.
 */
#include <vector>

#include "content/looks/Looks.hpp"

namespace content::looks {
namespace {

using engine::Color;
using engine::Vector3;

// Shorthands that keep a row on a line: size (full width, height, depth), colour, place, turn.
Part Box(Vector3 size, Color color, Vector3 at = Vector3{0.0f}, Vector3 turn = Vector3{0.0f}) {
    // The arguments come in another order than the fields of Part: colour is second here but last
    // in the struct, so that place and turn can be left off. The finish and the fitted child keep
    // Part's defaults.
    return {Shape::Box, size, at, turn, color};
}
Part Rod(Vector3 size, Color color, Vector3 at = Vector3{0.0f}, Vector3 turn = Vector3{0.0f}) {
    return {Shape::Cylinder, size, at, turn, color};
}
// Takes no turn, so a ball with unequal sizes, such as the deer's head of 0.25 by 0.25 by 0.35, is
// stretched along the object's own axes.
Part Ball(Vector3 size, Color color, Vector3 at = Vector3{0.0f}) {
    return {Shape::Sphere, size, at, Vector3{0.0f}, color};
}
// Long bodies are capsules laid flat: SharkCarcass gives 2.6 as the height and turns it 90 degrees
// about x, so the length runs along z. The two thicknesses are the x and z of the size, whatever
// the turn.
Part Pill(Vector3 size, Color color, Vector3 at = Vector3{0.0f}, Vector3 turn = Vector3{0.0f}) {
    return {Shape::Capsule, size, at, turn, color};
}
// Unturned cones serve as treetops. A turn of 180 degrees about x flips them over, as for the held
// carrot and CompasMarker.
Part Peak(Vector3 size, Color color, Vector3 at = Vector3{0.0f}, Vector3 turn = Vector3{0.0f}) {
    return {Shape::Cone, size, at, turn, color};
}
// Works on its own copy and returns it, so it can wrap a call to a shape builder inside a row.
// Finish is a single field: nesting Glow and Clear would keep just the outer one.
Part Glow(Part part) {
    part.finish = Finish::Glow;
    return part;
}
// Used for the rain column, whose colour has an alpha of 0.18.
Part Clear(Part part) {
    part.finish = Finish::Clear;
    return part;
}
// A box the size of the named child's box collider.
Part Fitted(const char* child, Color color, Vector3 scale = Vector3{1.0f}) {
    Part part = Box(scale, color);
    // The name has to match a child of the dressed object; the table uses "BlockBuilder" for
    // building pieces and "Deck" for the trade ship.
    part.fitTo = child;
    return part;
}

// The default colour of Handle, so it reaches most held tools as well as crates, arrows and
// building pieces. ItemIcons.cpp has its own constants named kWood, kMetal and kWater with other
// values; editing one set leaves the other as it is.
const Color kWood{0.55f, 0.38f, 0.22f, 1.0f};
// Shared by tree trunks, coconuts, masts, flag poles and several tool parts.
const Color kDarkWood{0.36f, 0.24f, 0.14f, 1.0f};
// Also colours the wooden hook's prongs, the plain spear's tip and the cup.
const Color kPlank{0.72f, 0.56f, 0.36f, 1.0f};
// Also the plain box shown for DroppedItem and DatabaseItem.
const Color kRag{0.78f, 0.74f, 0.66f, 1.0f};
// Reused for bread, the cooked potato, the brush head and trade goods.
const Color kStraw{0.86f, 0.76f, 0.38f, 1.0f};
const Color kBarrel{0.42f, 0.3f, 0.2f, 1.0f};
const Color kMetal{0.58f, 0.6f, 0.63f, 1.0f};
// Also marks the durable hammer and hook, barrel hoops and crossbow bolts, so a change here shows
// well beyond weapons.
const Color kDarkMetal{0.3f, 0.31f, 0.34f, 1.0f};
const Color kSpiderBody{0.12f, 0.1f, 0.1f, 1.0f};
const Color kRope{0.62f, 0.5f, 0.32f, 1.0f};
// Shared by the first-person arms and PlayerBody*, which keeps the two views of the player alike;
// kShirt does the same for the sleeves and torso.
const Color kSkin{0.87f, 0.68f, 0.55f, 1.0f};
const Color kShirt{0.25f, 0.42f, 0.6f, 1.0f};
const Color kTrousers{0.32f, 0.3f, 0.26f, 1.0f};
// Shared by the living shark and its carcass, so the two match.
const Color kShark{0.42f, 0.48f, 0.55f, 1.0f};
// Baits use it too, both held in the hand and in the water.
const Color kFish{0.85f, 0.55f, 0.2f, 1.0f};
const Color kBoar{0.4f, 0.3f, 0.24f, 1.0f};
const Color kDeer{0.66f, 0.45f, 0.26f, 1.0f};
const Color kSand{0.86f, 0.8f, 0.6f, 1.0f};
// Covers the island ground, the default IslandPlace look and the cabbage.
const Color kGrass{0.36f, 0.6f, 0.28f, 1.0f};
const Color kLeaf{0.22f, 0.5f, 0.2f, 1.0f};
const Color kStone{0.55f, 0.55f, 0.52f, 1.0f};
const Color kCoal{0.16f, 0.16f, 0.17f, 1.0f};
// Colours the compass as well as the copper deposit.
const Color kCopper{0.72f, 0.45f, 0.26f, 1.0f};
const Color kOre{0.5f, 0.42f, 0.4f, 1.0f};
// Doubles as the shaft colour of the golden hook.
const Color kSulfur{0.86f, 0.8f, 0.26f, 1.0f};
const Color kFlame{1.0f, 0.55f, 0.12f, 1.0f};
// The inner flame, and without Glow the golden hook's prongs.
const Color kEmber{1.0f, 0.85f, 0.3f, 1.0f};
// The low alpha lets the player see through the rain column, 8 wide and 10 high, that is placed
// around them.
const Color kRain{0.7f, 0.8f, 0.95f, 0.18f};
// Spans unrelated things: meat, the signal pistol and its bullet, the extinguisher, a flower, the
// plane's tail and the trawler's hull.
const Color kRed{0.75f, 0.12f, 0.1f, 1.0f};
// Marks the poisoned variants of baits, arrows and bolts, which otherwise share the shape and size
// of the plain ones.
const Color kPoison{0.35f, 0.7f, 0.2f, 1.0f};
const Color kWhite{0.95f, 0.95f, 0.95f, 1.0f};
const Color kIce{0.82f, 0.92f, 0.98f, 1.0f};
// Used for the crate of Transport/TraulerDrop; the ship's own body uses kRed.
const Color kHull{0.62f, 0.2f, 0.16f, 1.0f};
const Color kWater{0.3f, 0.55f, 0.8f, 0.5f};
// Also the flower of IslandPlace/Strelitzia.
const Color kCarrot{0.95f, 0.5f, 0.1f, 1.0f};

// Held things hang at the right hand, ahead of the eye and below it.
const Vector3 kHand{0.28f, -0.32f, 0.55f};
// Offsets are relative to the right hand, so moving kHand shifts the parts placed through it
// together. KnukleLeft uses x = -0.56, which gives 0.28 - 0.56 = -0.28, the mirrored left side; a
// new x for kHand needs a new offset there. The arms and the rain column are placed without this
// helper and do not follow.
Vector3 Hand(float x, float y, float z) {
    return kHand + Vector3{x, y, z};
}
// A handle held upright in the hand, leaning forward.
Part Handle(float length, Color color = kWood) {
    // The centre is raised by 0.35 of the length, so before the tilt 15 percent of the handle lies
    // below the grip and 85 percent above. For the axe's 0.5 that is 0.075 below and 0.425 above.
    // Tool heads in the table have their own fixed offsets, so changing a length or the tilt means
    // moving the head as well.
    return Rod({0.05f, length, 0.05f}, color, Hand(0.0f, length * 0.35f, 0.0f), {-20.0f, 0.0f, 0.0f});
}

// Every call builds the whole list anew, which is why LookTable is the one place that calls it.
// Rows are matched to objects by their text, so renaming a template, such as kSharkCarcassTemplate
// or a "Debris/" name, means renaming its row too.
std::vector<Look> MakeTable() {
    return {
        // The player: first-person arms, the third-person body and everything held.
        {"Player/Arms",
         {Pill({0.11f, 0.5f, 0.11f}, kSkin, {0.3f, -0.38f, 0.34f}, {70.0f, 0.0f, 0.0f}),
          Pill({0.11f, 0.5f, 0.11f}, kSkin, {-0.3f, -0.38f, 0.34f}, {70.0f, 0.0f, 0.0f}),
          Box({0.13f, 0.1f, 0.28f}, kShirt, {0.3f, -0.46f, 0.1f}),
          Box({0.13f, 0.1f, 0.28f}, kShirt, {-0.3f, -0.46f, 0.1f})}},
        {"PlayerBody*",
         {Pill({0.45f, 0.9f, 0.3f}, kShirt, {0.0f, 1.15f, 0.0f}),
          Pill({0.38f, 0.85f, 0.26f}, kTrousers, {0.0f, 0.45f, 0.0f}),
          Ball({0.28f, 0.3f, 0.28f}, kSkin, {0.0f, 1.72f, 0.0f})}},
        {"Player/HookModel",
         {Rod({0.04f, 0.3f, 0.04f}, kWood, Hand(0.0f, 0.05f, 0.0f), {-20.0f, 0.0f, 0.0f}),
          Box({0.22f, 0.03f, 0.03f}, kPlank, Hand(0.0f, 0.2f, 0.05f), {0.0f, 0.0f, 30.0f}),
          Box({0.22f, 0.03f, 0.03f}, kPlank, Hand(0.0f, 0.2f, 0.05f), {0.0f, 0.0f, -30.0f})}},
        {"Player/HookSpiderModel",
         {Rod({0.04f, 0.3f, 0.04f}, kDarkMetal, Hand(0.0f, 0.05f, 0.0f), {-20.0f, 0.0f, 0.0f}),
          Ball({0.1f, 0.08f, 0.1f}, kSpiderBody, Hand(0.0f, 0.2f, 0.05f)),
          Box({0.26f, 0.015f, 0.015f}, kSpiderBody, Hand(0.0f, 0.2f, 0.05f), {0.0f, 0.0f, 35.0f}),
          Box({0.26f, 0.015f, 0.015f}, kSpiderBody, Hand(0.0f, 0.2f, 0.05f), {0.0f, 0.0f, -35.0f}),
          Box({0.26f, 0.015f, 0.015f}, kSpiderBody, Hand(0.0f, 0.2f, 0.05f), {0.0f, 0.0f, 10.0f}),
          Box({0.26f, 0.015f, 0.015f}, kSpiderBody, Hand(0.0f, 0.2f, 0.05f), {0.0f, 0.0f, -10.0f})}},
        {"Player/HookGoldenModel",
         {Rod({0.04f, 0.3f, 0.04f}, kSulfur, Hand(0.0f, 0.05f, 0.0f), {-20.0f, 0.0f, 0.0f}),
          Box({0.22f, 0.03f, 0.03f}, kEmber, Hand(0.0f, 0.2f, 0.05f), {0.0f, 0.0f, 30.0f}),
          Box({0.22f, 0.03f, 0.03f}, kEmber, Hand(0.0f, 0.2f, 0.05f), {0.0f, 0.0f, -30.0f})}},
        {"Player/HookDurableModel",
         {Rod({0.04f, 0.3f, 0.04f}, kDarkMetal, Hand(0.0f, 0.05f, 0.0f), {-20.0f, 0.0f, 0.0f}),
          Box({0.22f, 0.03f, 0.03f}, kMetal, Hand(0.0f, 0.2f, 0.05f), {0.0f, 0.0f, 30.0f}),
          Box({0.22f, 0.03f, 0.03f}, kMetal, Hand(0.0f, 0.2f, 0.05f), {0.0f, 0.0f, -30.0f})}},
        {"Player/Axe", {Handle(0.5f), Box({0.04f, 0.14f, 0.16f}, kMetal, Hand(0.0f, 0.36f, 0.1f))}},
        {"Player/HammerModel",
         {Handle(0.4f), Box({0.16f, 0.08f, 0.08f}, kDarkWood, Hand(0.0f, 0.3f, 0.08f))}},
        {"Player/HammerDurableModel",
         {Handle(0.4f), Box({0.16f, 0.08f, 0.08f}, kDarkMetal, Hand(0.0f, 0.3f, 0.08f))}},
        {"Player/Spear", {Handle(1.4f), Peak({0.05f, 0.16f, 0.05f}, kPlank, Hand(0.0f, 1.0f, 0.3f))}},
        {"Player/MetalSpear", {Handle(1.4f), Peak({0.05f, 0.2f, 0.05f}, kMetal, Hand(0.0f, 1.0f, 0.3f))}},
        {"Player/FishingRod", {Handle(1.2f), Rod({0.06f, 0.06f, 0.06f}, kDarkWood, Hand(0.04f, 0.0f, 0.0f))}},
        {"Player/MetalFishingRod", {Handle(1.2f, kMetal)}},
        {"Player/SignalPistol",
         {Box({0.05f, 0.12f, 0.05f}, kDarkMetal, Hand(0.0f, 0.0f, 0.0f)),
          Box({0.05f, 0.05f, 0.2f}, kRed, Hand(0.0f, 0.08f, 0.08f))}},
        {"Player/Bow", {Rod({0.03f, 0.9f, 0.03f}, kDarkWood, Hand(-0.05f, 0.1f, 0.1f))}},
        {"Player/Crossbow",
         {Box({0.06f, 0.06f, 0.5f}, kDarkWood, Hand(0.0f, 0.05f, 0.1f)),
          Box({0.5f, 0.03f, 0.04f}, kDarkWood, Hand(0.0f, 0.05f, 0.3f))}},
        {"Player/Extinguisher",
         {Rod({0.12f, 0.35f, 0.12f}, kRed, Hand(0.0f, 0.05f, 0.0f)),
          Rod({0.03f, 0.08f, 0.03f}, kDarkMetal, Hand(0.0f, 0.26f, 0.0f))}},
        {"Player/Compas", {Rod({0.14f, 0.03f, 0.14f}, kCopper, Hand(0.0f, 0.05f, 0.0f))}},
        {"Player/Flashlight",
         {Rod({0.05f, 0.22f, 0.05f}, kDarkMetal, Hand(0.0f, 0.05f, 0.05f), {80.0f, 0.0f, 0.0f})}},
        {"Player/Bait", {Ball({0.08f, 0.08f, 0.08f}, kFish, Hand(0.0f, 0.05f, 0.0f))}},
        {"Player/BaitPoison", {Ball({0.08f, 0.08f, 0.08f}, kPoison, Hand(0.0f, 0.05f, 0.0f))}},
        {"Player/Katana",
         {Handle(0.25f, kDarkMetal),
          Box({0.03f, 0.75f, 0.01f}, kMetal, Hand(0.0f, 0.55f, 0.15f), {-20.0f, 0.0f, 0.0f})}},
        {"Player/Knukle", {Box({0.1f, 0.05f, 0.05f}, kMetal, Hand(0.0f, 0.05f, 0.0f))}},
        {"Player/KnukleLeft", {Box({0.1f, 0.05f, 0.05f}, kMetal, Hand(-0.56f, 0.05f, 0.0f))}},
        {"Player/Mace", {Handle(0.5f), Ball({0.14f, 0.14f, 0.14f}, kDarkMetal, Hand(0.0f, 0.38f, 0.1f))}},
        {"Player/ThrowingAxe", {Handle(0.3f), Box({0.03f, 0.1f, 0.12f}, kMetal, Hand(0.0f, 0.22f, 0.08f))}},
        {"Player/Whip",
         {Handle(0.2f, kDarkWood),
          Rod({0.02f, 0.5f, 0.02f}, kRope, Hand(0.0f, 0.3f, 0.3f), {-60.0f, 0.0f, 0.0f})}},
        {"Player/Brush", {Handle(0.3f), Box({0.1f, 0.08f, 0.04f}, kStraw, Hand(0.0f, 0.26f, 0.08f))}},
        {"Player/PickAxe", {Handle(0.5f), Box({0.34f, 0.04f, 0.04f}, kMetal, Hand(0.0f, 0.36f, 0.1f))}},
        {"Player/Bucket", {Rod({0.2f, 0.2f, 0.2f}, kMetal, Hand(0.0f, -0.02f, 0.0f))}},
        {"Player/BottleWater", {Rod({0.07f, 0.2f, 0.07f}, kWater, Hand(0.0f, 0.05f, 0.0f))}},
        {"Player/CupWater", {Rod({0.08f, 0.1f, 0.08f}, kPlank, Hand(0.0f, 0.0f, 0.0f))}},
        {"Player/CannedFood", {Rod({0.08f, 0.1f, 0.08f}, kMetal, Hand(0.0f, 0.0f, 0.0f))}},
        {"Player/CoockedPotato", {Ball({0.09f, 0.07f, 0.07f}, kStraw, Hand(0.0f, 0.03f, 0.0f))}},
        {"Player/SharkMeet", {Box({0.14f, 0.05f, 0.1f}, kRed, Hand(0.0f, 0.03f, 0.0f))}},
        {"Player/FishMeet", {Box({0.12f, 0.04f, 0.08f}, kFish, Hand(0.0f, 0.03f, 0.0f))}},
        {"Player/AnimalMeat", {Box({0.14f, 0.06f, 0.1f}, kRed, Hand(0.0f, 0.03f, 0.0f))}},
        {"Player/CoconatOpen", {Ball({0.13f, 0.11f, 0.13f}, kDarkWood, Hand(0.0f, 0.03f, 0.0f))}},
        {"Player/Carrot",
         {Peak({0.04f, 0.16f, 0.04f}, kCarrot, Hand(0.0f, 0.05f, 0.0f), {180.0f, 0.0f, 0.0f})}},
        {"Player/Cabbage", {Ball({0.14f, 0.13f, 0.14f}, kGrass, Hand(0.0f, 0.04f, 0.0f))}},
        {"Player/Bandage",
         {Rod({0.07f, 0.07f, 0.07f}, kWhite, Hand(0.0f, 0.03f, 0.0f), {0.0f, 0.0f, 90.0f})}},
        {"Player/Bread", {Pill({0.09f, 0.2f, 0.09f}, kStraw, Hand(0.0f, 0.04f, 0.0f), {0.0f, 0.0f, 90.0f})}},
        {"Player/RainChar", {Clear(Rod({8.0f, 10.0f, 8.0f}, kRain, {0.0f, 3.0f, 0.0f}))}},

        // Floating debris and what drops into the sea.
        {"Debris/*", {Box({0.6f, 0.4f, 0.6f}, kWood)}},
        {"Debris/Barrel",
         {Rod({0.7f, 0.9f, 0.7f}, kBarrel, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}),
          Rod({0.74f, 0.08f, 0.74f}, kDarkMetal, {0.25f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}),
          Rod({0.74f, 0.08f, 0.74f}, kDarkMetal, {-0.25f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f})}},
        {"Debris/Box",
         {Box({0.7f, 0.6f, 0.7f}, kWood), Box({0.72f, 0.08f, 0.72f}, kDarkWood, {0.0f, 0.2f, 0.0f})}},
        {"Debris/Planks",
         {Box({1.1f, 0.08f, 0.2f}, kPlank, {0.0f, 0.0f, -0.12f}, {0.0f, 10.0f, 0.0f}),
          Box({1.0f, 0.08f, 0.2f}, kPlank, {0.0f, 0.05f, 0.12f}, {0.0f, -8.0f, 0.0f})}},
        {"Debris/Rags", {Box({0.6f, 0.06f, 0.5f}, kRag, {0.0f, 0.0f, 0.0f}, {0.0f, 25.0f, 0.0f})}},
        {"Debris/Straw", {Rod({0.5f, 0.25f, 0.5f}, kStraw)}},
        {"SharkCarcass",
         {Pill({0.7f, 2.6f, 0.7f}, kShark, {0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}),
          Peak({0.1f, 0.5f, 0.4f}, kShark, {0.0f, -0.45f, 0.0f}, {180.0f, 0.0f, 0.0f})}},
        {"DroppedItem", {Box({0.3f, 0.3f, 0.3f}, kRag)}},
        {"DatabaseItem", {Box({0.3f, 0.3f, 0.3f}, kRag)}},
        {"Transport/AirplaneDrop",
         {Box({0.8f, 0.6f, 0.8f}, kShirt), Box({0.82f, 0.1f, 0.82f}, kWhite, {0.0f, 0.2f, 0.0f})}},
        {"Transport/TraulerDrop",
         {Box({0.8f, 0.6f, 0.8f}, kHull), Box({0.82f, 0.1f, 0.82f}, kDarkMetal, {0.0f, 0.2f, 0.0f})}},

        // Creatures.
        {"Shark*",
         {Pill({0.9f, 3.2f, 0.9f}, kShark, {0.0f, 0.0f, 0.2f}, {90.0f, 0.0f, 0.0f}),
          Peak({0.12f, 0.8f, 0.6f}, kShark, {0.0f, 0.6f, 0.0f}),
          Peak({0.12f, 0.8f, 0.6f}, kShark, {0.0f, 0.0f, -1.6f}, {-90.0f, 0.0f, 0.0f})}},
        {"Aquarium/*",
         {Ball({0.12f, 0.12f, 0.3f}, kFish),
          Peak({0.02f, 0.1f, 0.12f}, kFish, {0.0f, 0.0f, -0.18f}, {-90.0f, 0.0f, 0.0f})}},
        {"Caban",
         {Pill({0.6f, 1.2f, 0.6f}, kBoar, {0.0f, 0.5f, 0.0f}, {90.0f, 0.0f, 0.0f}),
          Ball({0.4f, 0.4f, 0.45f}, kBoar, {0.0f, 0.6f, 0.6f}),
          Rod({0.12f, 0.4f, 0.12f}, kBoar, {0.2f, 0.15f, 0.35f}),
          Rod({0.12f, 0.4f, 0.12f}, kBoar, {-0.2f, 0.15f, 0.35f}),
          Rod({0.12f, 0.4f, 0.12f}, kBoar, {0.2f, 0.15f, -0.35f}),
          Rod({0.12f, 0.4f, 0.12f}, kBoar, {-0.2f, 0.15f, -0.35f})}},
        {"Deer*",
         {Pill({0.5f, 1.3f, 0.5f}, kDeer, {0.0f, 1.0f, 0.0f}, {90.0f, 0.0f, 0.0f}),
          Pill({0.18f, 0.7f, 0.18f}, kDeer, {0.0f, 1.45f, 0.6f}, {-30.0f, 0.0f, 0.0f}),
          Ball({0.25f, 0.25f, 0.35f}, kDeer, {0.0f, 1.8f, 0.8f}),
          Rod({0.1f, 0.8f, 0.1f}, kDeer, {0.18f, 0.4f, 0.45f}),
          Rod({0.1f, 0.8f, 0.1f}, kDeer, {-0.18f, 0.4f, 0.45f}),
          Rod({0.1f, 0.8f, 0.1f}, kDeer, {0.18f, 0.4f, -0.45f}),
          Rod({0.1f, 0.8f, 0.1f}, kDeer, {-0.18f, 0.4f, -0.45f})}},
        // The mannequins show their baked bodies and looks.
        {"Trade/Mannequin*", {}},

        // Islands: the ground, its trees and what grows and lies on it.
        {"Island_*",
         {Rod({60.0f, 3.0f, 60.0f}, kSand, {0.0f, -1.2f, 0.0f}),
          Rod({44.0f, 3.0f, 44.0f}, kGrass, {0.0f, -0.9f, 0.0f}),
          Rod({0.5f, 7.0f, 0.5f}, kDarkWood, {4.0f, 3.0f, 3.0f}),
          Peak({4.0f, 2.0f, 4.0f}, kLeaf, {4.0f, 6.8f, 3.0f}),
          Rod({0.5f, 6.0f, 0.5f}, kDarkWood, {-6.0f, 2.5f, -2.0f}),
          Peak({4.0f, 2.0f, 4.0f}, kLeaf, {-6.0f, 5.8f, -2.0f}),
          Rod({0.5f, 8.0f, 0.5f}, kDarkWood, {1.0f, 3.5f, -8.0f}),
          Peak({4.0f, 2.0f, 4.0f}, kLeaf, {1.0f, 7.8f, -8.0f})}},
        {"IslandPlace/*", {Ball({0.4f, 0.4f, 0.4f}, kGrass, {0.0f, 0.2f, 0.0f})}},
        {"IslandPlace/Stone", {Ball({0.9f, 0.6f, 0.8f}, kStone, {0.0f, 0.2f, 0.0f})}},
        {"IslandPlace/Coal", {Ball({0.9f, 0.6f, 0.8f}, kCoal, {0.0f, 0.2f, 0.0f})}},
        {"IslandPlace/Copper", {Ball({0.9f, 0.6f, 0.8f}, kCopper, {0.0f, 0.2f, 0.0f})}},
        {"IslandPlace/Ore", {Ball({0.9f, 0.6f, 0.8f}, kOre, {0.0f, 0.2f, 0.0f})}},
        {"IslandPlace/Sulfur", {Ball({0.9f, 0.6f, 0.8f}, kSulfur, {0.0f, 0.2f, 0.0f})}},
        {"IslandPlace/Coconut",
         {Rod({0.3f, 5.0f, 0.3f}, kDarkWood, {0.0f, 2.5f, 0.0f}),
          Peak({3.0f, 1.2f, 3.0f}, kLeaf, {0.0f, 5.2f, 0.0f}),
          Ball({0.25f, 0.25f, 0.25f}, kDarkWood, {0.2f, 4.7f, 0.0f})}},
        {"IslandPlace/Herbar",
         {Rod({0.04f, 0.4f, 0.04f}, kLeaf, {0.0f, 0.2f, 0.0f}),
          Ball({0.18f, 0.1f, 0.18f}, kWhite, {0.0f, 0.42f, 0.0f})}},
        {"IslandPlace/Poinsettia",
         {Rod({0.04f, 0.4f, 0.04f}, kLeaf, {0.0f, 0.2f, 0.0f}),
          Ball({0.2f, 0.1f, 0.2f}, kRed, {0.0f, 0.42f, 0.0f})}},
        {"IslandPlace/Strelitzia",
         {Rod({0.04f, 0.5f, 0.04f}, kLeaf, {0.0f, 0.25f, 0.0f}),
          Peak({0.1f, 0.2f, 0.1f}, kCarrot, {0.0f, 0.55f, 0.0f})}},
        {"Farming/RipeCoconut", {Ball({0.25f, 0.25f, 0.25f}, kDarkWood)}},

        // Building pieces: a box the size of the piece's blocker, in wood; devices too.
        {"Building/*", {Fitted("BlockBuilder", kWood, {0.98f, 1.0f, 0.98f})}},
        {"Phantom/*", {}},  // previews carry their own see-through box
        {"Effects/*", {}},  // bolts, flashes, bursts and splashes draw their own lines and particles
        {"Effects/FireDovo",
         {Glow(Peak({0.6f, 1.0f, 0.6f}, kFlame, {0.0f, 0.5f, 0.0f})),
          Glow(Peak({0.35f, 0.6f, 0.35f}, kEmber, {0.0f, 0.35f, 0.0f}))}},
        {"Devices/ZipLineHook", {Box({0.1f, 0.25f, 0.1f}, kDarkMetal)}},
        {"Course/TrapArrow", {Rod({0.03f, 0.6f, 0.03f}, kWood, {}, {90.0f, 0.0f, 0.0f})}},

        // Projectiles.
        {"BowArrow_Level1", {Rod({0.03f, 0.7f, 0.03f}, kWood, {}, {90.0f, 0.0f, 0.0f})}},
        {"BowArrow_Poison", {Rod({0.03f, 0.7f, 0.03f}, kPoison, {}, {90.0f, 0.0f, 0.0f})}},
        {"CrossbowBolt", {Rod({0.03f, 0.45f, 0.03f}, kDarkMetal, {}, {90.0f, 0.0f, 0.0f})}},
        {"CrossbowBoltPoison", {Rod({0.03f, 0.45f, 0.03f}, kPoison, {}, {90.0f, 0.0f, 0.0f})}},
        {"ThrowingAxeProjectile",
         {Rod({0.04f, 0.3f, 0.04f}, kWood), Box({0.03f, 0.1f, 0.12f}, kMetal, {0.0f, 0.12f, 0.06f})}},
        {"BaitWater", {Ball({0.12f, 0.12f, 0.12f}, kFish)}},
        {"BaitWaterPoison", {Ball({0.12f, 0.12f, 0.12f}, kPoison)}},
        {"SignalPistolBullet", {Glow(Ball({0.15f, 0.15f, 0.15f}, kRed))}},
        {"CompasMarker", {Glow(Peak({0.3f, 0.6f, 0.3f}, kRed, {0.0f, 0.3f, 0.0f}, {180.0f, 0.0f, 0.0f}))}},

        // Ships, planes and icebergs wait at the world's origin between their trips: drawn there
        // they would stand in the raft, so they stay unseen until they travel.
        {"Transport/AirPlane", {}},
        {"Transport/Trauler", {}},
        {"Transport/TradeShipDovo", {}},
        {"Transport/Iceberg", {}},
        // Their bodies, shown only while they travel; each moves along its +z.
        {"Transport/AirPlane/Body",
         {Pill({1.8f, 7.0f, 1.8f}, kWhite, {0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}),
          Box({16.0f, 0.25f, 2.4f}, kWhite, {0.0f, 0.0f, 0.8f}),
          Box({5.0f, 0.2f, 1.4f}, kWhite, {0.0f, 0.3f, -6.0f}),
          Box({0.2f, 2.2f, 1.6f}, kRed, {0.0f, 1.3f, -6.2f})}},
        {"Transport/Trauler/Body",
         {Box({4.5f, 2.2f, 15.0f}, kRed, {0.0f, 0.4f, 0.0f}),
          Box({4.6f, 0.3f, 15.1f}, kWhite, {0.0f, 1.6f, 0.0f}),
          Box({3.2f, 2.6f, 3.6f}, kWhite, {0.0f, 3.0f, -3.5f}),
          Rod({0.25f, 4.0f, 0.25f}, kDarkWood, {0.0f, 4.5f, 3.5f})}},
        {"Transport/Iceberg/Body",
         {Box({18.0f, 5.0f, 16.0f}, kIce, {0.0f, 0.0f, 0.0f}, {0.0f, 20.0f, 0.0f}),
          Peak({14.0f, 12.0f, 12.0f}, kIce, {0.0f, 8.0f, 0.0f})}},
        {"Transport/TradeShipDovo/Body",
         {Fitted("Deck", kWood), Box({3.0f, 2.5f, 3.0f}, kDarkWood, {0.0f, 1.5f, -3.0f}),
          Rod({0.2f, 5.0f, 0.2f}, kDarkWood, {0.0f, 3.0f, 2.0f})}},
        {"LostRafts/*",
         {Box({4.5f, 0.4f, 4.5f}, kWood), Box({1.0f, 1.0f, 1.0f}, kDarkWood, {1.0f, 0.7f, 1.0f})}},
        {"Trade/Goods", {Box({0.5f, 0.5f, 0.5f}, kStraw)}},

        // Services and interface pieces: nothing in the world.
        {"ObjectPool", {}},
        {"LayerManager", {}},
        {"ChatManager", {}},
        {"PvPManagerUI", {}},
        {"PvPGameMode", {}},
        {"PvPSpawnPoint", {}},
        {"PvPItemSpawner", {}},
        {"PvPFlag", {}},
        // The match's two stages: the players' body models they build are their look.
        {"PreviewCustomizationPlayers", {}},
        {"PvPFinishMatchPreviewPlayers", {}},
        {"PvPCameraKillerDemonstration", {}},  // a camera

        // Arena pieces: a flag on a pole in its team's look, the base's plate, the spawn marker.
        {"PvPFlag/BlueFlag",
         {Rod({0.08f, 2.0f, 0.08f}, kDarkWood, {0.0f, 1.0f, 0.0f}),
          Box({0.7f, 0.45f, 0.04f}, Color{0.15f, 0.35f, 0.9f, 1.0f}, {0.35f, 1.7f, 0.0f})}},
        {"PvPFlag/RedFlag",
         {Rod({0.08f, 2.0f, 0.08f}, kDarkWood, {0.0f, 1.0f, 0.0f}),
          Box({0.7f, 0.45f, 0.04f}, Color{0.85f, 0.15f, 0.12f, 1.0f}, {0.35f, 1.7f, 0.0f})}},
        {"PvPFlagBase", {Rod({1.2f, 0.1f, 1.2f}, Color{0.8f, 0.75f, 0.6f, 1.0f})}},
        {"PvPSpawnPointMarker", {Rod({0.8f, 0.05f, 0.8f}, Color{0.3f, 0.9f, 0.4f, 1.0f})}},
        {"PvPItemPickable", {Box({0.3f, 0.3f, 0.8f}, kDarkWood)}},
        {"Player", {}},                // the player's own parts are dressed where the player is built
        {"NetworkPlayerPhantom", {}},  // a hub player drawn by the body model it loads
        {"PlayerNet", {}},
    };
}

}  // namespace

// The reference stays valid for the rest of the program, and since the list is const and never
// rebuilt, callers may keep pointers to its rows.
const std::vector<Look>& LookTable() {
    // Built on the first call, which the language makes safe even when several threads arrive at
    // once. The rows copy the colour constants above, so that call should not come from another
    // file's static initialiser, where those constants might not be set up yet.
    static const std::vector<Look> table = MakeTable();
    return table;
}

}  // namespace content::looks
