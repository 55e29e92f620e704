/*
 * Builds the interface of trading and the boxes on the raft through which a player reaches it.
 * RegisterTradePanelTemplates draws the small disc sprites and records the row and cell builders;
 * the rows and price texts refer to those sprites by name. AddTradePanels puts the board and price
 * panels on the HUD at once, transparent but active. The functions that take the raft's body or
 * the captain add a use box there and, except for the wave box, point it at the trader. Corner,
 * FadedPanel and UseBox hold the layout rules the rest relies on.
 */
#include "content/trade/TradePanelsContent.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/HotbarLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/items/SlotModel.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/trade/panels/AdsBoardInteractionObject.hpp"
#include "game/trade/panels/CaptainInteractionObject.hpp"
#include "game/trade/panels/TradeDovoInteractionObject.hpp"
#include "game/trade/panels/TradeTrasherInteractionObject.hpp"
#include "game/ui/slots/InventoryTradeSlotUI.hpp"
#include "game/ui/trade/AdsBoardWindow.hpp"
#include "game/ui/trade/TradeAdsBoardItemUI.hpp"
#include "game/ui/trade/TradeItemInfoWindow.hpp"
#include "game/ui/trade/TrasherSlotUI.hpp"
#include "game/world/ai/NPC.hpp"

namespace content {
namespace {

using engine::ui::RectOf;

constexpr float kRowHeight = 40.0f;
// Leaves 2 units above and below the icon in a row 40 high, as the icon is centred vertically.
constexpr float kIconSide = 36.0f;
constexpr float kMarkSide = 18.0f;
constexpr int kRowFontSize = 22;
constexpr int kPriceFontSize = 30;
constexpr engine::Vector2 kBoardSize{420.0f, 320.0f};
constexpr engine::Vector2 kPriceSize{320.0f, 96.0f};
constexpr engine::Color kPanelColor{0.1f, 0.08f, 0.05f, 0.75f};
constexpr engine::Color kLikedColor{0.3f, 0.8f, 0.35f, 1.0f};
constexpr engine::Color kDislikedColor{0.85f, 0.3f, 0.25f, 1.0f};
constexpr const char* kLikedSprite = "Trade/Liked";
constexpr const char* kDislikedSprite = "Trade/Disliked";
// Pearls, doubloons, shell pearls.
constexpr std::array<engine::Color32, 3> kCurrencyColors{{
    {240, 240, 255, 255},
    {230, 190, 60, 255},
    {250, 170, 190, 255},
}};
// Side of the square texture in pixels. The discs for the liked and disliked marks use it too.
constexpr int kCurrencySide = 32;

// With a height of 1 the bin spans y 0.25 to 1.25, so it stands on the deck's top. Its outer
// edges, x 3.7 and z 2.7, stay inside the deck's half size of 4 by 3.
constexpr engine::Vector3 kBinPlace{3.2f, 0.75f, 2.2f};
constexpr engine::Vector3 kBinSize{1.0f, 1.0f, 1.0f};
// The captain's body, from his feet.
constexpr engine::Vector3 kCaptainAim{0.0f, 0.9f, 0.0f};
// Centred 0.9 up, the 1.8 high box covers him from 0 to 1.8, with no part below his feet.
constexpr engine::Vector3 kCaptainSize{0.8f, 1.8f, 0.8f};
constexpr engine::Vector3 kBoardPlace{-3.6f, 1.5f, 0.0f};
// Thin along x and wide along z, so its broad side faces along the raft. It hangs from y 0.9 to
// 2.1.
constexpr engine::Vector3 kBoardSizeWorld{0.2f, 1.2f, 1.6f};
// Reaches from the trader's raft to a players' raft it passes at the side distance of its path.
constexpr engine::Vector3 kWaveSize{20.0f, 8.0f, 56.0f};

// Draws a filled circle on a transparent square, so these sprites need no image files. Currency
// signs and like marks differ only in colour.
std::shared_ptr<engine::Sprite> Disc(const engine::Color32& color) {
    auto texture = std::make_shared<engine::Texture2D>(kCurrencySide, kCurrencySide,
                                                       engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color32> pixels(static_cast<size_t>(kCurrencySide) * kCurrencySide);
    const float radius = kCurrencySide * 0.5f;
    for (int y = 0; y < kCurrencySide; ++y)
        for (int x = 0; x < kCurrencySide; ++x) {
            // Measures from the pixel's centre, which keeps the circle symmetrical. The radius is
            // 16, so the limit is 256: pixel (0, 0) gives 15.5² + 15.5² = 480.5 and stays clear,
            // while (0, 16) gives 240.5 and is filled.
            const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
            const bool inside = dx * dx + dy * dy <= radius * radius;
            // Rows lie one after another, y times the side plus x: pixel (3, 2) is at index 67.
            pixels[static_cast<size_t>(y) * kCurrencySide + x] = inside ? color : engine::Color32{0, 0, 0, 0};
        }
    texture->SetPixels32(pixels);
    return engine::Sprite::Create(texture, {0.0f, 0.0f, kCurrencySide, kCurrencySide}, {0.5f, 0.5f});
}

// Names the discs "Currency[0]" to "Currency[2]", the sheet name with an index, which the price
// text uses through its default sheet. The order of kCurrencyColors is therefore part of the
// meaning of a price text.
void RegisterCurrencySheet() {
    for (size_t i = 0; i < kCurrencyColors.size(); ++i) {
        const std::string name = "Currency[" + std::to_string(i) + "]";
        // A sprite already registered under the name stays, so calling this again does no harm and
        // earlier art is not replaced by a plain disc.
        if (!engine::NamedImages::FindSprite(name))
            engine::NamedImages::RegisterSprite(name, Disc(kCurrencyColors[i]));
    }
}

// A square of `side` in a corner of the parent (anchor and pivot alike).
engine::SceneObject& Corner(engine::SceneObject& parent, const char* name, const engine::Vector2& corner,
                            float side, const engine::Color& color) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    engine::ui::RectTransform& rect = RectOf(object);
    // Both anchors are the same point, so the size delta below is the actual size and not an
    // offset to the parent's. With the pivot on that point too, the square touches the corner from
    // inside.
    rect.SetAnchors(corner, corner);
    rect.SetPivot(corner);
    rect.SetSizeDelta({side, side});
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    // The image must not catch the pointer, or it would cover part of the cell beneath it.
    image.SetRaycastTarget(false);
    return object;
}

// The liked and disliked marks of a trade cell, hidden until the view shows one.
template <class View>
void AddMarks(engine::SceneObject& root, View& view) {
    // Both marks take the same top left corner and would cover each other, so at most one should
    // be shown at a time. The view type needs both mark fields.
    engine::SceneObject& liked = Corner(root, "PositiveTradeItem", {0.0f, 1.0f}, kMarkSide, kLikedColor);
    engine::SceneObject& disliked =
        Corner(root, "NegativeTradeItem", {0.0f, 1.0f}, kMarkSide, kDislikedColor);
    liked.SetActive(false);
    disliked.SetActive(false);
    view.positiveTradeItem = engine::Ref<engine::SceneObject>(liked);
    view.negativeTradeItem = engine::Ref<engine::SceneObject>(disliked);
}

// A selling cell with storage of its own: one slot, held on the same object as its view. The tag
// marks the object as part of the bin's zone.
void BuildTrasherSlot(engine::SceneObject& root) {
    auto& view = root.AddComponent<TrasherSlotUI>();
    BuildItemCell(root, view);
    root.SetTag(Torvane::UI::Slots::kItemTrasherZoneTag);
    auto& cell = root.AddComponent<Torvane::UI::Slots::SlotModel>();
    cell.Init(1);
    view.slotModel = engine::Ref<Torvane::UI::Slots::SlotModel>(cell);
    AddMarks(root, view);
}

// Unlike the bin's cell, this one is given no slot model here; it is only the view with its marks.
void BuildInventoryTradeSlot(engine::SceneObject& root) {
    auto& view = root.AddComponent<Torvane::UI::Slots::InventoryTradeSlotUI>();
    BuildItemCell(root, view);
    AddMarks(root, view);
}

engine::ui::Image& CornerImage(engine::SceneObject& parent, const char* name, const engine::Vector2& corner) {
    // The dereference holds because Corner puts an image on each object it makes.
    return *Corner(parent, name, corner, kIconSide, kInk).GetComponent<engine::ui::Image>();
}

// One line of the board: the item's icon at the left edge, its name, and the like or dislike mark
// at the right edge.
void BuildBoardRow(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta({kBoardSize.x, kRowHeight});
    auto& row = root.AddComponent<TradeAdsBoardItemUI>();
    row.itemIcon = engine::Ref<engine::ui::Image>(CornerImage(root, "ItemIcon", {0.0f, 0.5f}));
    row.itemMentionStatusIcon =
        engine::Ref<engine::ui::Image>(CornerImage(root, "MentionStatus", {1.0f, 0.5f}));
    // Sprites are given by name and have to be registered under these names, which
    // RegisterTradePanelTemplates does.
    row.positiveItemSprite = kLikedSprite;
    row.negativeItemSprite = kDislikedSprite;
    row.itemName = engine::Ref<engine::ui::Text>(Label(root, "ItemName", "", kRowFontSize, kInk));
}

// A use box on the aim layer under the raft's body.
template <class Use>
Use& UseBox(engine::SceneObject& body, const char* name, const engine::Vector3& at,
            const engine::Vector3& size, bool trigger) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    // Passing false keeps the local values instead of the world ones, so the position set next
    // counts from the parent.
    object.transform().SetParent(&body.transform(), false);
    object.transform().SetLocalPosition(at);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    // A solid box also blocks the player, a trigger only detects. The bin, board and captain are
    // solid; the wave box is not, since it surrounds the whole raft.
    box.SetIsTrigger(trigger);
    auto& use = object.AddComponent<Use>();
    use.SetInteractable();
    // Returned so that the caller can link the trader, which differs in type from one use to the
    // next.
    return use;
}

// A half-transparent panel of `size` at the top centre of the HUD, `top` below the edge.
engine::SceneObject& FadedPanel(engine::SceneObject& hud, const char* name, const engine::Vector2& size,
                                float top) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(hud));
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta(size);
    // Up is positive, so the distance from the top edge is negated. The board, 160 down and 320
    // high, covers 160 to 480 below the edge.
    rect.SetAnchoredPosition({0.0f, -top});
    engine::ui::Image& background = object.AddComponent<engine::ui::Image>();
    background.SetColor(kPanelColor);
    // The panels lie over the game view and must not take clicks, least of all while they are
    // transparent.
    background.SetRaycastTarget(false);
    return object;
}

// A column of rows filling one half of the board.
engine::SceneObject& RowColumn(engine::SceneObject& board, const char* name, float left, float right) {
    engine::SceneObject& column = engine::ui::CreateUiObject(name, &RectOf(board));
    engine::ui::RectTransform& rect = RectOf(column);
    rect.SetAnchors({left, 0.0f}, {right, 1.0f});
    // With stretched anchors, zero means exactly the share between them: from 0 to 0.5 of a board
    // 420 wide gives a column of 210.
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& layout = column.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    return column;
}

// The panels start active and transparent: an active panel takes its singleton slot when created.
void AddBoardPanel(engine::SceneObject& hud) {
    engine::SceneObject& object = FadedPanel(hud, "AdsBoardWindow", kBoardSize, 160.0f);
    auto& board = object.AddComponent<AdsBoardWindow>();
    // One group on the panel fades the background and the rows together, so showing the board is a
    // matter of a single alpha.
    board.canvasGroup = engine::Ref<engine::ui::CanvasGroup>(object.AddComponent<engine::ui::CanvasGroup>());
    // The rows are not made here. The board keeps the template's name and one container for each
    // column.
    board.tradeAdsBoardItemTemplate = kTradeBoardRowTemplate;
    board.containerPositive = engine::Ref<engine::SceneObject>(RowColumn(object, "Liked", 0.0f, 0.5f));
    board.containerNegative = engine::Ref<engine::SceneObject>(RowColumn(object, "Disliked", 0.5f, 1.0f));
    // Hidden by alpha and not by SetActive(false), which would undo the reason for starting
    // active.
    board.canvasGroup->SetAlpha(0.0f);
}

void AddPricePanel(engine::SceneObject& hud) {
    engine::SceneObject& object = FadedPanel(hud, "TradeItemInfoWindow", kPriceSize, 200.0f);
    auto& panel = object.AddComponent<TradeItemInfoWindow>();
    panel.canvasGroup = engine::Ref<engine::ui::CanvasGroup>(object.AddComponent<engine::ui::CanvasGroup>());
    engine::ui::Text& title =
        Label(object, "Title", "", kRowFontSize, kInk, engine::ui::TextAnchor::UpperCenter);
    // The title starts switched off, so raising the panel's alpha alone shows the price without
    // it.
    title.gameObject().SetActive(false);
    panel.titleText = engine::Ref<engine::ui::Text>(title);
    engine::ui::Text& price =
        Label(object, "Price", "", kPriceFontSize, kInk, engine::ui::TextAnchor::LowerCenter);
    // Lets the text refer to a currency sign by index alone, looked up as "Currency[index]".
    price.SetDefaultSpriteSheet("Currency");
    panel.priceText = engine::Ref<engine::ui::Text>(price);
    // The two colours tell whether the player can pay: the normal ink when he can, the red of
    // disliked items when he cannot.
    panel.hasMoneyTradeColor = kInk;
    panel.notEnoughMoneyTradeColor = kDislikedColor;
    panel.canvasGroup->SetAlpha(0.0f);
}

}  // namespace

void RegisterTradePanelTemplates(engine::App& app) {
    RegisterCurrencySheet();
    // One check stands for both, because the two sprites are registered together.
    if (!engine::NamedImages::FindSprite(kLikedSprite)) {
        engine::NamedImages::RegisterSprite(kLikedSprite, Disc({80, 200, 90, 255}));
        engine::NamedImages::RegisterSprite(kDislikedSprite, Disc({215, 75, 65, 255}));
    }
    app.templates().Register(kTradeBoardRowTemplate, BuildBoardRow);
    app.templates().Register(kTrasherSlotTemplate, BuildTrasherSlot);
    app.templates().Register(kInventoryTradeSlotTemplate, BuildInventoryTradeSlot);
}

// The returned use is linked in the same statement. Without the link the box would be usable but
// know no trader.
void AddTraderBin(engine::SceneObject& body, TraderOnDovo& trader) {
    UseBox<Torvane::Interaction::TradeTrasherInteractionObject>(body, "TraderBin", kBinPlace, kBinSize, false)
        .TraderOnDovo = engine::Ref<TraderOnDovo>(trader);
}

void AddTraderBoard(engine::SceneObject& body, TraderOnDovo& trader) {
    UseBox<Torvane::Interaction::AdsBoardInteractionObject>(body, "TraderBoard", kBoardPlace, kBoardSizeWorld,
                                                            false)
        .TraderOnDovo = engine::Ref<TraderOnDovo>(trader);
}

// The box is a child of the captain, so its aim point counts from him and not from the raft.
void AddTraderCaptainUse(engine::SceneObject& captainObject, TraderOnDovo& trader, NPC& captain) {
    auto& use = UseBox<Torvane::Interaction::CaptainInteractionObject>(captainObject, "TalkPoint",
                                                                       kCaptainAim, kCaptainSize, false);
    use.TraderOnDovo = engine::Ref<TraderOnDovo>(trader);
    use.captain = engine::Ref<NPC>(captain);
}

// Centred on the body's origin. It gets no trader link, unlike the other use boxes.
void AddTraderWavePoint(engine::SceneObject& body) {
    UseBox<Torvane::Interaction::TradeDovoInteractionObject>(body, "WavePoint", {}, kWaveSize, true);
}

// The HUD object has to carry a rect, as the panels are laid out against it.
void AddTradePanels(engine::SceneObject& hud) {
    AddBoardPanel(hud);
    AddPricePanel(hud);
}

}  // namespace content
