/*
 * Holds the table that gives a piece shape its blocker box, snap offers and placement flags. The
 * type lists group pieces that can go in the same place; MakeShapes combines them with sizes and
 * positions, and DeckOffers supplies the grid that floors and ceilings share. ShapeOf builds the
 * table on its first call and afterwards hands out references into it. Positions are in the
 * piece's own space, where a deck is centred on the origin.
 */
#include "content/building/PieceShapes.hpp"

#include <map>

namespace content {

using Torvane::Building::PieceShape;
using enum Torvane::Building::Enums::BuildItemId;

namespace {

// These lists are filled during static initialisation and copied into the table, so ShapeOf must
// not be called first from another file's static initialiser, when they could still be empty.
const std::vector<BuildItemId> kFloors{Floor, FloorLog, FloorTriangle, FloorLogTriangle, Pier, AnchorFloor};
const std::vector<BuildItemId> kWalls{Wall,        WallLogs,        Door,      DoorLogs, Window, WindowLogs,
                                      WindowSmall, WindowSmallLogs, DoorMetal, DoorBox,  Fence,  Rails,
                                      Railing_2};
const std::vector<BuildItemId> kCeils{Ceil, CeilLog, CeilTriangle, CeilLogTriangle, WoodPlatform};
const std::vector<BuildItemId> kColumns{Column, ColumnBeautiful, Stairs, StairsLong, Ladder, Lift};
const std::vector<BuildItemId> kRoofs{Roof, RoofTile, RoofAngle, RoofTileAngle, RoofTriangle};
const std::vector<BuildItemId> kCarpets{Carpet,        CabanCarpet,   DeerCarpet, SantaDeerCarpet,
                                        WelcomeCarpet, CarpetTexture, RagSmall};

// A 2 x 2 deck: neighbours on the four sides, walls on the four edges, columns at the corners, a
// carpet in the middle.
std::vector<SnapOffer> DeckOffers(float top, const std::vector<BuildItemId>& neighbours) {
    // The offset equals the deck's width: a deck reaching x = 1 meets a neighbour centred at 2,
    // which covers 1 to 3.
    const std::vector<SnapPlace> sides{
        {{2.0f, 0.0f, 0.0f}}, {{-2.0f, 0.0f, 0.0f}}, {{0.0f, 0.0f, 2.0f}}, {{0.0f, 0.0f, -2.0f}}};
    // The yaws turn a wall's local +z outwards on all four edges. MakeShapes relies on this: a
    // wall offers a ceiling at z = -1, so from the edge at z = 1 it lands over the deck's middle.
    return {
        {.types = neighbours, .colliderSize = {2.0f, 0.2f, 2.0f}, .places = sides},
        {.types = kWalls,
         .colliderSize = {2.0f, 0.4f, 0.3f},
         .places = {{{0.0f, top, 1.0f}, 0.0f},
                    {{0.0f, top, -1.0f}, 180.0f},
                    {{1.0f, top, 0.0f}, 90.0f},
                    {{-1.0f, top, 0.0f}, 270.0f}}},
        {.types = kColumns,
         .colliderSize = {0.4f, 0.4f, 0.4f},
         .places = {{{1.0f, top, 1.0f}}, {{-1.0f, top, 1.0f}}, {{1.0f, top, -1.0f}}, {{-1.0f, top, -1.0f}}}},
        {.types = kCarpets,
         .kind = SnapKind::Carpet,
         .colliderSize = {1.8f, 0.1f, 1.8f},
         .places = {{{0.0f, top, 0.0f}}}},
    };
}

// Fields left out keep the ShapeSpec defaults, such as a centre at the origin and no free
// surfaces.
std::map<PieceShape, ShapeSpec> MakeShapes() {
    std::map<PieceShape, ShapeSpec> shapes;
    // The top passed to DeckOffers is half the blocker's height, since the box is centred on the
    // origin: 0.1 for 0.2 here, 0.05 for 0.1 in the ceiling. Change the two together.
    shapes[PieceShape::Floor] = {
        .blockerSize = {2.0f, 0.2f, 2.0f}, .offers = DeckOffers(0.1f, kFloors), .freeSurfaceOnTop = true};
    // The box is 2.5 high around 1.35, so it runs from 0.1 to 2.6. It starts clear of the deck
    // below and ends at the height where ceilings and roofs attach.
    shapes[PieceShape::Wall] = {
        .blockerSize = {2.0f, 2.5f, 0.1f},
        .blockerCenter = {0.0f, 1.35f, 0.0f},
        .offers = {{.types = kCeils, .colliderSize = {2.0f, 0.3f, 2.0f}, .places = {{{0.0f, 2.6f, -1.0f}}}},
                   {.types = kRoofs, .colliderSize = {2.0f, 0.3f, 0.5f}, .places = {{{0.0f, 2.6f, 0.0f}}}},
                   {.types = {WindowFrame},
                    .kind = SnapKind::WindowFrame,
                    .colliderSize = {1.0f, 1.0f, 0.2f},
                    .places = {{{0.0f, 1.35f, 0.0f}}},
                    .onlyOn = {Window, WindowLogs, WindowSmall, WindowSmallLogs}}},
        .freeSurfaceOnSides = true};
    // A ceiling placed on a wall at 2.6 spans 2.55 to 2.65 and so cuts into the wall's blocker,
    // which ends at 2.6. The ignored types are supports it has to be allowed to touch.
    shapes[PieceShape::Ceil] = {.blockerSize = {2.0f, 0.1f, 2.0f},
                                .offers = DeckOffers(0.05f, kCeils),
                                .freeSurfaceOnTop = true,
                                .ignoreIntersectionWith = {Wall, WallLogs, Column, ColumnBeautiful}};
    shapes[PieceShape::Roof] = {
        .blockerSize = {2.0f, 0.1f, 2.0f},
        .offers = {{.types = kRoofs, .colliderSize = {2.0f, 0.3f, 0.5f}, .places = {{{0.0f, 0.0f, 2.0f}}}}}};
    // The box stands on the origin and ends at 2.5, where a lift's extension attaches. LiftExpand
    // is itself in onlyOn, so extensions can be stacked.
    shapes[PieceShape::Column] = {
        .blockerSize = {0.2f, 2.5f, 0.2f},
        .blockerCenter = {0.0f, 1.25f, 0.0f},
        .offers = {{.types = kCeils, .colliderSize = {2.0f, 0.3f, 2.0f}, .places = {{{0.0f, 2.55f, 0.0f}}}},
                   {.types = {LiftExpand},
                    .kind = SnapKind::LiftExpand,
                    .colliderSize = {0.5f, 0.5f, 0.5f},
                    .places = {{{0.0f, 2.5f, 0.0f}}},
                    .onlyOn = {Lift, LiftExpand}}}};
    // With a depth of 0.1 and the centre at z = 0.05, the box's back lies on the origin's plane
    // and the whole box is in front of it.
    shapes[PieceShape::Hanging] = {.blockerSize = {0.5f, 0.5f, 0.1f},
                                   .blockerCenter = {0.0f, 0.0f, 0.05f},
                                   .previewFreeOnVertical = true};
    shapes[PieceShape::Carpet] = {.blockerSize = {1.0f, 0.02f, 1.0f},
                                  .blockerCenter = {0.0f, 0.01f, 0.0f},
                                  .previewFreeOnHorizontal = true};
    shapes[PieceShape::Item] = {.blockerSize = {1.0f, 1.0f, 1.0f},
                                .blockerCenter = {0.0f, 0.5f, 0.0f},
                                .offers = {{.types = {KaminExpand},
                                            .kind = SnapKind::KaminExpand,
                                            .colliderSize = {0.5f, 0.5f, 0.5f},
                                            .places = {{{0.0f, 1.0f, 0.0f}}},
                                            .onlyOn = {Kamin}}},
                                .previewFreeOnHorizontal = true};
    shapes[PieceShape::Frame] = {.blockerSize = {1.0f, 1.0f, 0.1f}};
    shapes[PieceShape::Expand] = {.blockerSize = {0.5f, 1.0f, 0.5f}, .blockerCenter = {0.0f, 0.5f, 0.0f}};
    return shapes;
}

}  // namespace

const ShapeSpec& ShapeOf(PieceShape shape) {
    static const std::map<PieceShape, ShapeSpec> shapes = MakeShapes();
    // at() throws std::out_of_range for a shape without an entry. The table is never changed or
    // freed while the program runs normally, so callers may keep the reference.
    return shapes.at(shape);
}

}  // namespace content
