// What the arms hold when the local player's state changes, by the item in the hand cell.
#include <optional>
#include <utility>
#include <vector>

#include "engine/tween/TweenManager.hpp"
#include "game/items/ItemType.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace {

using Torvane::ItemType;
using ToolOf = Torvane::Weapons::PlayerBaseWeapon* (*)(const Player&);
using Button = engine::Ref<engine::SceneObject> BaseUIManager::*;
using Tools = std::vector<ToolOf>;
using Buttons = std::vector<Button>;

// SetType hands the item's number to the arms animator. The two hook values call the hook's
// OnActivate instead, and Take then sets no item type itself.
enum class TakeAction { SetType, PlainHook, StrongHook };

// One row: the Stay column, the Sit column, and the Sleep and Swimming column where it differs.
struct HeldItemRule {
    // Compared with the item in the hand cell. The search stops at the first match, so a second
    // row with the same id would never be used.
    ItemType id;
    TakeAction take = TakeAction::SetType;
    // Buttons are stored as pointers to members, not as objects, so the static table stays valid
    // when the UI is replaced; SetShown looks the object up at each use.
    Buttons takeShow{};
    Buttons takeHide{};
    bool takeBuildOff = false;
    // The tools to deactivate on Sit, and also when lying or swimming if lieOff is not set.
    Tools sitOff{};
    Buttons sitHide{};
    bool sitBuildOff = false;
    bool sitHideBucket = false;
    // Unset means "same as the Sit column", while a list that is set but empty means "do nothing".
    // The two must not be mixed up when adding a row.
    std::optional<Tools> lieOff{};
    std::optional<Buttons> lieHide{};
    // Read only when lying, so sitting down with a bucket leaves the tween alone.
    bool lieKillBucketTween = false;
};

// These small functions let the static tables name a tool without holding a player. Each reads the
// tool from the player passed in and may return null, which PutAway checks before use.
Torvane::Weapons::PlayerBaseWeapon* HookOf(const Player& p) {
    return p.hook.get();
}
Torvane::Weapons::PlayerBaseWeapon* HammerOf(const Player& p) {
    return p.hammer.get();
}
Torvane::Weapons::PlayerBaseWeapon* AxeOf(const Player& p) {
    return p.axe.get();
}
Torvane::Weapons::PlayerBaseWeapon* SpearOf(const Player& p) {
    return p.spear.get();
}
Torvane::Weapons::PlayerBaseWeapon* MetalSpearOf(const Player& p) {
    return p.metalSpear.get();
}
Torvane::Weapons::PlayerBaseWeapon* RodOf(const Player& p) {
    return p.fishingRod.get();
}
Torvane::Weapons::PlayerBaseWeapon* MetalRodOf(const Player& p) {
    return p.metalMetalFishingRod.get();
}
Torvane::Weapons::PlayerBaseWeapon* PistolOf(const Player& p) {
    return p.signalPistol.get();
}
Torvane::Weapons::PlayerBaseWeapon* BowOf(const Player& p) {
    return p.bow.get();
}
Torvane::Weapons::PlayerBaseWeapon* CrossbowOf(const Player& p) {
    return p.crossbow.get();
}
Torvane::Weapons::PlayerBaseWeapon* KatanaOf(const Player& p) {
    return p.katana.get();
}
Torvane::Weapons::PlayerBaseWeapon* KnukleOf(const Player& p) {
    return p.knukle.get();
}
Torvane::Weapons::PlayerBaseWeapon* MaceOf(const Player& p) {
    return p.mace.get();
}
Torvane::Weapons::PlayerBaseWeapon* ThrowingAxeOf(const Player& p) {
    return p.throwingAxe.get();
}
Torvane::Weapons::PlayerBaseWeapon* WhipOf(const Player& p) {
    return p.whip.get();
}
Torvane::Weapons::PlayerBaseWeapon* CompasOf(const Player& p) {
    return p.compas.get();
}
Torvane::Weapons::PlayerBaseWeapon* FlashlightOf(const Player& p) {
    return p.flashlight.get();
}
Torvane::Weapons::PlayerBaseWeapon* ExtinguisherOf(const Player& p) {
    return p.extinguisher.get();
}
Torvane::Weapons::PlayerBaseWeapon* BaitOf(const Player& p) {
    return p.bait.get();
}
Torvane::Weapons::PlayerBaseWeapon* BaitPoisonOf(const Player& p) {
    return p.baitPoison.get();
}
Torvane::Weapons::PlayerBaseWeapon* BrushOf(const Player& p) {
    return p.brush.get();
}
Torvane::Weapons::PlayerBaseWeapon* PickAxeOf(const Player& p) {
    return p.pickAxe.get();
}

// The tool each item shows in the hand.
const std::vector<std::pair<ItemType, ToolOf>>& ToolsByItem() {
    // Both hammer ids lead to the same tool. The buckets and the roped hooks have no entry, so
    // ToolForItem gives null for them.
    static const std::vector<std::pair<ItemType, ToolOf>> tools{
        {ItemType::Hammer, HammerOf},
        {ItemType::HammerDurable, HammerOf},
        {ItemType::Axe, AxeOf},
        {ItemType::Spear, SpearOf},
        {ItemType::MetalSpear, MetalSpearOf},
        {ItemType::FishingRod, RodOf},
        {ItemType::MetalFishingRod, MetalRodOf},
        {ItemType::SignalPistol, PistolOf},
        {ItemType::Bow, BowOf},
        {ItemType::Compas, CompasOf},
        {ItemType::Extinguisher, ExtinguisherOf},
        {ItemType::Flashlight, FlashlightOf},
        {ItemType::Bait, BaitOf},
        {ItemType::BaitPoison, BaitPoisonOf},
        {ItemType::Crossbow, CrossbowOf},
        {ItemType::Katana, KatanaOf},
        {ItemType::Knukle, KnukleOf},
        {ItemType::Mace, MaceOf},
        {ItemType::ThrowingAxe, ThrowingAxeOf},
        {ItemType::Whip, WhipOf},
        {ItemType::Brush, BrushOf},
        {ItemType::Pickaxe, PickAxeOf},
    };
    return tools;
}

// Builds the table on the first call and returns the same one afterwards. The lambdas cover groups
// of items whose rows differ only in id, tool or hook action, and fields that a row leaves out
// keep the defaults of HeldItemRule.
const std::vector<HeldItemRule>& HeldItemRules() {
    using U = BaseUIManager;
    static const Buttons fishing{&U::fishingFinish, &U::fishingStart};
    static const Buttons bowButtons{&U::buttonBowAttack, &U::buttonArrowTypeSwitch};
    static const Tools spears{SpearOf, MetalSpearOf};
    static const Tools rods{RodOf, MetalRodOf};
    // Buckets name no tool in sitOff; they are put away through sitHideBucket, which PutAway
    // handles separately.
    auto bucketRule = [](ItemType id) {
        return HeldItemRule{.id = id,
                            .takeHide = {&U::buttonInteract},
                            .sitHide = {&U::buttonInteract},
                            .sitHideBucket = true,
                            .lieKillBucketTween = true};
    };
    auto hookRule = [](ItemType id, TakeAction take) {
        return HeldItemRule{.id = id, .take = take, .sitOff = {HookOf}, .sitHide = {&U::buttonHook}};
    };
    // Building mode is closed on taking the hammer up as well as on putting it away, so neither
    // change of state leaves an earlier placement or move running.
    auto hammerRule = [](ItemType id) {
        return HeldItemRule{.id = id,
                            .takeShow = {&U::buildingPlan},
                            .takeBuildOff = true,
                            .sitOff = {HammerOf},
                            .sitHide = {&U::buildingPlan},
                            .sitBuildOff = true};
    };
    // The attack button is shown on Stay and hidden again on Sit, and the unset lie columns make
    // sleeping and swimming do the same as sitting.
    auto meleeRule = [](ItemType id, ToolOf tool) {
        return HeldItemRule{
            .id = id, .takeShow = {&U::buttonAttack}, .sitOff = {tool}, .sitHide = {&U::buttonAttack}};
    };
    auto plainRule = [](ItemType id, ToolOf tool) { return HeldItemRule{.id = id, .sitOff = {tool}}; };
    // The empty lieHide is deliberate data, not a gap: sitting down hides the bait button, while
    // lying or swimming deactivates the tool and leaves the button as it was.
    auto baitRule = [](ItemType id, ToolOf tool) {
        return HeldItemRule{.id = id,
                            .sitOff = {tool},
                            .sitHide = {&U::buttonBait},
                            .lieOff = Tools{tool},
                            .lieHide = Buttons{}};
    };
    // Spears and rods widen the lie column to both variants. With Spear in hand, Sit deactivates
    // only the spear, while Swimming deactivates the spear and the metal spear; the hidden button
    // still comes from the Sit column because lieHide is unset.
    static const std::vector<HeldItemRule> rules{
        bucketRule(ItemType::Bucket),
        bucketRule(ItemType::BucketFull),
        hookRule(ItemType::HookWithRope, TakeAction::PlainHook),
        hookRule(ItemType::HookWithRopeDurable, TakeAction::StrongHook),
        hammerRule(ItemType::Hammer),
        hammerRule(ItemType::HammerDurable),
        {.id = ItemType::Axe, .takeShow = {&U::chopButton}, .sitOff = {AxeOf}, .sitHide = {&U::chopButton}},
        {.id = ItemType::Spear, .sitOff = {SpearOf}, .sitHide = {&U::buttonAttack}, .lieOff = spears},
        {.id = ItemType::MetalSpear,
         .sitOff = {MetalSpearOf},
         .sitHide = {&U::buttonAttack},
         .lieOff = spears},
        {.id = ItemType::FishingRod,
         .takeShow = {&U::fishingStart},
         .sitOff = {RodOf},
         .sitHide = fishing,
         .lieOff = rods},
        {.id = ItemType::MetalFishingRod,
         .takeShow = {&U::fishingStart},
         .sitOff = {MetalRodOf},
         .sitHide = fishing,
         .lieOff = rods},
        plainRule(ItemType::SignalPistol, PistolOf),
        {.id = ItemType::Bow, .takeHide = bowButtons, .sitOff = {BowOf}, .sitHide = bowButtons},
        {.id = ItemType::Crossbow,
         .takeShow = {&U::buttonAttack},
         .sitOff = {CrossbowOf},
         .sitHide = bowButtons},
        meleeRule(ItemType::Katana, KatanaOf),
        meleeRule(ItemType::Knukle, KnukleOf),
        meleeRule(ItemType::Mace, MaceOf),
        meleeRule(ItemType::ThrowingAxe, ThrowingAxeOf),
        meleeRule(ItemType::Whip, WhipOf),
        plainRule(ItemType::Compas, CompasOf),
        plainRule(ItemType::Flashlight, FlashlightOf),
        {.id = ItemType::Extinguisher, .sitOff = {ExtinguisherOf}, .sitHide = {&U::buttonExinguish}},
        baitRule(ItemType::Bait, BaitOf),
        baitRule(ItemType::BaitPoison, BaitPoisonOf),
        {.id = ItemType::Brush, .takeShow = {&U::paintingPlan}, .sitOff = {BrushOf}},
        plainRule(ItemType::Pickaxe, PickAxeOf),
    };
    return rules;
}

// Does nothing without a UI, and passes over buttons that the UI does not have, so rows may name
// buttons freely.
void SetShown(const Buttons& buttons, bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui) return;
    for (Button button : buttons)
        if (engine::Ref<engine::SceneObject>& object = ui->*button) object->SetActive(shown);
}

// Closes the building UI and ends move mode together; does nothing for a player without
// Interactions.
void BuildOff(Player& player) {
    if (!player.Interactions) return;
    player.Interactions->BuildUIOff();
    player.Interactions->CancelMoveMode();
}

void SetItemType(Player& player, int32_t type) {
    if (player.armsAnimator) player.armsAnimator->SetAnimItemType(type);
}

void Take(Player& player, const HeldItemRule& rule) {
    switch (rule.take) {
        case TakeAction::SetType:
            // The enum's number goes straight to the animator, so renumbering ItemType would
            // change what the arms receive.
            SetItemType(player, static_cast<int32_t>(rule.id));
            break;
        case TakeAction::PlainHook:
        case TakeAction::StrongHook:
            // The flag is true only for StrongHook: HookWithRopeDurable activates with true and
            // HookWithRope with false.
            if (player.hook) player.hook->OnActivate(rule.take == TakeAction::StrongHook);
            break;
    }
    // Hiding runs after showing, so a button named in both columns would end up hidden. No row
    // names one in both.
    SetShown(rule.takeShow, true);
    SetShown(rule.takeHide, false);
    if (rule.takeBuildOff) BuildOff(player);
}

// Undoes Take for the states in which the hands are not free. The flag lying picks the lie
// columns, which fall back to the Sit columns where unset.
void PutAway(Player& player, const HeldItemRule& rule, bool lying) {
    // Type 0 takes the place of the item's number in the animator, for hooks too, though Take does
    // not set a number for them.
    SetItemType(player, 0);
    if (rule.sitHideBucket && player.bucket) player.bucket->DeactiveObject();
    // The fallback is decided for tools and buttons separately, so a row can override one and
    // inherit the other, as the spears do.
    for (ToolOf tool : lying&& rule.lieOff ? *rule.lieOff : rule.sitOff)
        if (Torvane::Weapons::PlayerBaseWeapon* held = tool(player)) held->OnDeactivate();
    SetShown(lying && rule.lieHide ? *rule.lieHide : rule.sitHide, false);
    if (rule.sitBuildOff) BuildOff(player);
    if (lying && rule.lieKillBucketTween) engine::Tweens::Kill("BucketInteract");
}

}  // namespace

// Walks the table from the start and resolves the tool against this player. Null means either that
// the item has no entry or that the player lacks the tool.
Torvane::Weapons::PlayerBaseWeapon* Player::ToolForItem(ItemType item) const {
    for (const auto& [id, tool] : ToolsByItem())
        if (id == item) return tool(*this);
    return nullptr;
}

void Player::ApplyHeldItemForState(::PlayerState state) {
    // Handled before the inventory checks, so the animator is reset even with no active slot. The
    // held item is neither taken up nor put away.
    if (state == ::PlayerState::Fly) {
        if (armsAnimator) {
            armsAnimator->SetSwimmingAnim(false);
            armsAnimator->ResetMovementAnim();
            armsAnimator->UpdateJumpAnim(false);
        }
        return;
    }
    if (state == ::PlayerState::None || !Inventory || !Inventory->activeSlot ||
        !Inventory->activeSlot->slotModel)
        return;
    // The cell is read at the moment of the state change, so the rule follows what is in hand now
    // and not what was there when the previous state began.
    const ItemType held = Inventory->activeSlot->slotModel->GetItemType();
    for (const HeldItemRule& rule : HeldItemRules()) {
        if (rule.id != held) continue;
        // Stay is the one state that takes the item up. Sit passes false for lying, and whatever
        // state remains passes true.
        if (state == ::PlayerState::Stay)
            Take(*this, rule);
        else
            PutAway(*this, rule, state != ::PlayerState::Sit);
        // An item without a row falls out of the loop and changes nothing, not even the animator's
        // type.
        return;
    }
}
