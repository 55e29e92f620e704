/*
 * Builds and runs the remapping list. UpdateControllerConfig picks the devices and categories,
 * InitUI turns their assignable actions into rows, and RedrawUI fills the two slots of each row
 * and wires the buttons. A click goes through OnInputFieldClicked to Listen, which starts the
 * mappers; a mapped input arrives in OnInputMapped, and a stopped mapper leads to EndListening,
 * which restores the rows and saves. currentControllerConfig has to be set before InitUI, which
 * builds from it. The hub's rebinding flag is raised while listening and turns further clicks
 * away.
 */
#include "game/core/input/remap/InputSettingsUI.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/input/BindingStore.hpp"
#include "engine/input/InputManager.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"

namespace Torvane::InputSystem {
namespace {

const std::vector<int32_t> kGamepadCategories{0, 24, 4, 5, 8, 9, 14, 12};
const std::vector<int32_t> kKeyboardCategories{0, 24};

InputController* Hub() {
    return InputController::Instance();
}

engine::InputPlayer* HubPlayer() {
    const InputController* hub = Hub();
    return hub ? hub->Player() : nullptr;
}

// Prefers the first joystick assigned to the hub's player. If the player has none, or there is no
// player, the first joystick known to the manager is taken, so an unassigned pad can still be
// listed.
std::optional<engine::Controller> PlayerGamepad() {
    engine::InputManager& manager = engine::InputManager::Current();
    const engine::InputPlayer* player = HubPlayer();
    if (player && !player->joysticks().empty())
        return manager.FindController(engine::ControllerType::Joystick, player->joysticks().front());
    const std::vector<engine::Controller> pads = manager.joysticks();
    if (pads.empty()) return std::nullopt;
    return pads.front();
}

}  // namespace

// Without a hub the keyboard is assumed.
InputSettingsUI::ControllerType InputSettingsUI::CurrentControllerType() const {
    const InputController* hub = Hub();
    return hub && hub->IsGamepadInput() ? ControllerType::Gamepad : ControllerType::Keyboard;
}

// The search stops at the first match: 93 stands at places 5 and 23, counted from 0, and so sorts
// at 5.
int InputSettingsUI::PlaceOf(int32_t actionId) const {
    const auto found = std::find(orderActions.begin(), orderActions.end(), actionId);
    return found == orderActions.end() ? -1 : static_cast<int>(found - orderActions.begin());
}

void InputSettingsUI::OnEnable() {
    if (!engine::InputManager::Current().isReady()) return;
    // The horizontal mouse axis is ignored so that moving the mouse sideways while listening does
    // not become the new binding. The gamepad mapper's options are left alone.
    for (engine::InputMapper* mapper : {&inputMapper_keyboard, &inputMapper_mouse}) {
        mapper->options().timeoutSeconds = kListenTimeout;
        mapper->options().ignoreMouseXAxis = true;
        mapper->options().allowButtonsOnFullAxisAssignment = false;
    }
    // OnDisable drops these subscriptions again; without that pairing, enabling the page a second
    // time would add each handler twice.
    for (engine::InputMapper* mapper : {&inputMapper_keyboard, &inputMapper_mouse, &inputMapper_gamepad}) {
        mapper->inputMapped().Subscribe(this, &InputSettingsUI::OnInputMapped);
        mapper->stopped().Subscribe(this, &InputSettingsUI::OnStopped);
    }
    engine::Localization::Current().languageChanged().Subscribe(this, &InputSettingsUI::OnChangeLanguage);
    UpdateControllerConfig();
}

void InputSettingsUI::OnDisable() {
    if (!engine::InputManager::Current().isReady()) return;
    StopListeners();
    for (engine::InputMapper* mapper : {&inputMapper_keyboard, &inputMapper_mouse, &inputMapper_gamepad})
        mapper->RemoveAllEventListeners();
    engine::Localization::Current().languageChanged().UnsubscribeOwner(this);
}

void InputSettingsUI::UpdateControllerConfig() {
    engine::InputManager& manager = engine::InputManager::Current();
    currentControllerConfig = {};
    if (CurrentControllerType() == ControllerType::Gamepad) {
        if (const std::optional<engine::Controller> pad = PlayerGamepad())
            currentControllerConfig.controllers.push_back(*pad);
        // The categories are set even when no gamepad was found; the controller list is then empty
        // and CollectActions yields nothing.
        currentControllerConfig.mapCategoryIds = kGamepadCategories;
        return;
    }
    // Keyboard comes before mouse, and a device that cannot be found is simply left out.
    for (const engine::ControllerType type :
         {engine::ControllerType::Keyboard, engine::ControllerType::Mouse})
        if (const std::optional<engine::Controller> controller = manager.FindController(type, 0))
            currentControllerConfig.controllers.push_back(*controller);
    currentControllerConfig.mapCategoryIds = kKeyboardCategories;
}

void InputSettingsUI::SelectControllerType(ControllerType) {
    UpdateControllerConfig();
    InitUI();
}

void InputSettingsUI::ClearAllActions() {
    // Rows are destroyed from last to first; the loop below then removes whatever else is in the
    // container, such as category titles.
    for (auto row = uiActions.rbegin(); row != uiActions.rend(); ++row)
        if (*row) engine::DestroyImmediate((*row)->gameObject());
    // Destruction has to be immediate: the loop ends only when childCount reaches zero, so a
    // deferred destroy would keep it spinning.
    if (inputContainer)
        while (inputContainer->transform().childCount() > 0)
            engine::DestroyImmediate(inputContainer->transform().GetChild(0).gameObject());
    uiActions.clear();
}

// Walks the categories, then the connected controllers, then the configured actions, keeping the
// user-assignable ones. Map categories and action categories have ids of their own, so the two are
// matched by name; a map category without an action category of that name adds nothing.
std::vector<RemapAction> InputSettingsUI::CollectActions() const {
    const engine::InputManager& manager = engine::InputManager::Current();
    std::vector<RemapAction> collected;
    for (const int32_t categoryId : currentControllerConfig.mapCategoryIds) {
        for (const engine::Controller& controller : currentControllerConfig.controllers) {
            if (!controller.connected) continue;
            const engine::InputCategory* mapCategory = manager.FindMapCategory(categoryId);
            const engine::InputCategory* actionCategory =
                mapCategory ? manager.FindActionCategory(mapCategory->name) : nullptr;
            if (!actionCategory) continue;
            for (const engine::InputAction& action : manager.config().actions) {
                if (action.categoryId != actionCategory->id || !action.userAssignable) continue;
                // Keyboard and mouse are separate controllers walked for the same categories, so
                // an action would turn up once for each; only the first hit is kept.
                const bool known = std::any_of(
                    collected.begin(), collected.end(),
                    [&](const RemapAction& taken) { return taken.actionInfo.action.id == action.id; });
                if (!known) collected.emplace_back(categoryId, action, categoryId);
            }
        }
    }
    return collected;
}

// Rebuilds the list from nothing: clear, collect, sort, group by category, then create titles and
// rows. With no actions to show, the old rows are still removed and the list stays empty.
void InputSettingsUI::InitUI() {
    ClearAllActions();
    std::vector<RemapAction> collected = CollectActions();
    if (collected.empty()) {
        RedrawUI();
        return;
    }
    // The sort is stable, so actions missing from orderActions, which all get place -1, keep their
    // collected order at the top.
    std::stable_sort(collected.begin(), collected.end(), [this](const RemapAction& a, const RemapAction& b) {
        return PlaceOf(a.actionInfo.action.id) < PlaceOf(b.actionInfo.action.id);
    });
    // Groups come in the order of their first sorted action. If the sorted categories run 0, 24,
    // 0, group 0 holds the first and third action and group 24 the second. The groups point into
    // collected, which must not be changed or resized from here on.
    std::vector<std::pair<int32_t, std::vector<const RemapAction*>>> groups;
    for (const RemapAction& action : collected) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& entry) { return entry.first == action.uiCategory; });
        if (group == groups.end()) group = groups.insert(groups.end(), {action.uiCategory, {}});
        group->second.push_back(&action);
    }

    const bool gamepad = currentControllerConfig.IsGamepad();
    // Titles need a gamepad and at least two groups; a single group, or the keyboard and mouse
    // page, goes without.
    const bool showTitles = gamepad && groups.size() >= 2;
    const std::string hardwareId = currentControllerConfig.GetHardwareId();
    engine::Transform* parent = inputContainer ? &inputContainer->transform() : nullptr;
    for (const auto& [categoryId, actions] : groups) {
        if (showTitles) {
            engine::SceneObject* title =
                engine::App::Current().templates().Instantiate(categoryTitleTemplate, parent);
            const engine::InputCategory* category =
                engine::InputManager::Current().FindMapCategory(categoryId);
            if (CategoryTitle* text = title ? title->GetComponent<CategoryTitle>() : nullptr)
                text->SetText(category ? category->descriptiveName : std::string());
        }
        for (const RemapAction* entry : actions) {
            const engine::InputAction& action = entry->actionInfo.action;
            // A button, or any action on a gamepad, takes one row. An axis on keyboard and mouse
            // takes two, one for each direction. If it has the positive name "Right" and no
            // negative name, the rows are called "Right" and the action's own descriptive name.
            if (action.type == engine::InputActionType::Button || gamepad) {
                AddRow(action,
                       gamepad && action.type == engine::InputActionType::Axis ? engine::AxisRange::Full
                                                                               : engine::AxisRange::Positive,
                       action.descriptiveName, categoryId, hardwareId);
                continue;
            }
            const auto nameOr = [&](const std::string& name) {
                return name.empty() ? action.descriptiveName : name;
            };
            AddRow(action, engine::AxisRange::Positive, nameOr(action.positiveDescriptiveName), categoryId,
                   hardwareId);
            AddRow(action, engine::AxisRange::Negative, nameOr(action.negativeDescriptiveName), categoryId,
                   hardwareId);
        }
    }
    RedrawUI();
}

// Creates a row under the container and appends it to uiActions. Its position there is the index
// that click handlers pass back, so the vector must not be reordered without a redraw. A template
// that gives no RemapInputItem is logged and adds no entry.
void InputSettingsUI::AddRow(const engine::InputAction& action, engine::AxisRange range,
                             const std::string& key, int32_t categoryId, const std::string& hardwareId) {
    engine::Transform* parent = inputContainer ? &inputContainer->transform() : nullptr;
    engine::SceneObject* object = engine::App::Current().templates().Instantiate(rowTemplate, parent);
    RemapInputItem* row = object ? object->GetComponent<RemapInputItem>() : nullptr;
    if (!row) {
        engine::LogError("Remapping screen: the row template \"" + rowTemplate + "\" has no row", this);
        return;
    }
    row->Init(action, range, key, categoryId, hardwareId, ScrollRect.get());
    uiActions.emplace_back(*row);
}

// Reads the bindings afresh from the player's maps and rewires the buttons, so it has to run after
// any change to bindings or rows. Without a player, every row shows two empty slots.
void InputSettingsUI::RedrawUI() {
    engine::InputPlayer* player = HubPlayer();
    const engine::ControllerGlyphs& glyphs = engine::InputManager::Current().glyphs();
    const bool gamepad = currentControllerConfig.IsGamepad();
    for (size_t index = 0; index < uiActions.size(); ++index) {
        RemapInputItem* row = uiActions[index].get();
        if (!row) continue;
        std::vector<ActionInput> shown;
        if (player) {
            std::vector<engine::ControllerMap*> maps;
            if (gamepad) {
                maps =
                    player->maps(engine::ControllerType::Joystick, currentControllerConfig.controllers[0].id);
            } else {
                // Keyboard bindings are gathered before mouse bindings and so fill the slots
                // first. With one key and two mouse buttons, the key is primary, the first mouse
                // button secondary, and the second has no slot.
                maps = player->maps(engine::ControllerType::Keyboard, 0);
                for (engine::ControllerMap* map : player->maps(engine::ControllerType::Mouse, 0))
                    maps.push_back(map);
            }
            for (const engine::ControllerMap* map : maps) {
                if (!map->enabled()) continue;
                // Two rows can share one action id, so the range check decides which of them lists
                // a binding.
                for (const engine::ActionElementMap* binding : map->BindingsForAction(row->action.id))
                    if (ShowsInRange(*binding, row->actionRange))
                        shown.push_back({binding->elementIdentifierName, binding->id,
                                         glyphs.GetGlyph(row->hardwareID, binding->elementIdentifierName)});
            }
        }
        const auto show = [&](size_t slot, std::optional<engine::GlyphRecord>& glyph,
                              std::optional<std::string>& name,
                              const engine::Ref<engine::ui::Button>& button) {
            const bool present = slot < shown.size();
            if (present) {
                glyph = shown[slot].glyphMap;
                name = shown[slot].elementIdentifierName;
            } else {
                // Clearing the name is enough to empty the slot, since GetHumanName tests the name
                // before it looks at the glyph.
                name.reset();
            }
            if (!button) return;
            // An empty slot passes -1, meaning there is no binding to replace.
            const int bindingId = present ? shown[slot].actionElementMapId : -1;
            const bool isPrimary = slot == 0;
            // The handler of the last redraw has to go first; otherwise one click would run
            // several handlers, the older ones with outdated binding ids.
            button->onClick().Clear();
            button->onClick().Subscribe([this, index, bindingId, isPrimary] {
                OnInputFieldClicked(static_cast<int>(index), bindingId, isPrimary);
            });
        };
        show(0, row->glyphPrimary, row->humanKeyPrimary, row->primaryButton);
        show(1, row->glyphSecondary, row->humanKeySecondary, row->secondaryButton);
        row->UpdateLocalizationBoth();
    }
}

// Starts a rebind. The click is ignored for an index outside the list, without a hub or player, or
// while another rebind is running. The map holding the old binding is noted now, because the new
// input may land in a different map.
void InputSettingsUI::OnInputFieldClicked(int indexAction, int actionElementMapToReplaceId, bool isPrimary) {
    InputController* hub = Hub();
    engine::InputPlayer* player = HubPlayer();
    if (indexAction < 0 || indexAction >= static_cast<int>(uiActions.size()) || !hub || !player ||
        hub->RebindingNow())
        return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
    _replaceTargetMapping = {std::nullopt, actionElementMapToReplaceId};
    // The first map found to hold the old binding is kept. If none does, controllerMap stays empty
    // and OnInputMapped deletes nothing.
    for (const int32_t categoryId : currentControllerConfig.mapCategoryIds) {
        for (const engine::Controller& controller : currentControllerConfig.controllers) {
            const engine::ControllerMap* map = player->GetMap(controller.type, controller.id, categoryId, 0);
            if (map && !_replaceTargetMapping.controllerMap &&
                map->ContainsBinding(actionElementMapToReplaceId))
                _replaceTargetMapping.controllerMap = map->id();
        }
    }
    StartRoutine(Listen(indexAction, actionElementMapToReplaceId, isPrimary));
}

engine::Routine InputSettingsUI::Listen(int indexAction, int actionElementMapToReplaceId, bool isPrimary) {
    // The flag goes up before the wait, so clicks made during the delay are turned away as well.
    if (InputController* hub = Hub()) hub->SetRebindingNow(true);
    // The pause separates the click that opened the rebind from the listening, as the mouse mapper
    // could otherwise take that click for the new input.
    co_await engine::WaitForSeconds(kListenDelay);
    // The row is looked up only after the wait, since the list may have been rebuilt, and be
    // shorter, by then.
    RemapInputItem* row = indexAction < static_cast<int>(uiActions.size())
                              ? uiActions[static_cast<size_t>(indexAction)].get()
                              : nullptr;
    engine::InputPlayer* player = HubPlayer();
    if (!row || !player) co_return;
    row->OnStartReInput(isPrimary);
    // Starts one mapper on the map of the row's category for the given device; a device without
    // such a map is not listened to.
    const auto start = [&](engine::InputMapper& mapper, engine::ControllerType type, int32_t controllerId) {
        const engine::ControllerMap* map = player->GetMap(type, controllerId, row->categoryId, 0);
        if (!map) return;
        engine::InputMapperContext context;
        context.playerId = player->id();
        context.mapId = map->id();
        context.actionId = row->action.id;
        context.actionRange = row->actionRange;
        // Only the map that owns the old binding is told to replace it. If key binding 12 is to
        // become a mouse button, the keyboard mapper gets 12 and the mouse mapper -1;
        // OnInputMapped then deletes 12 from the keyboard map.
        context.bindingToReplaceId =
            map->ContainsBinding(actionElementMapToReplaceId) ? actionElementMapToReplaceId : -1;
        mapper.Start(context);
    };
    if (currentControllerConfig.IsGamepad()) {
        start(inputMapper_gamepad, engine::ControllerType::Joystick,
              currentControllerConfig.controllers[0].id);
    } else {
        // Keyboard and mouse listen side by side; whichever maps an input first stops the other
        // through OnInputMapped.
        start(inputMapper_keyboard, engine::ControllerType::Keyboard, 0);
        start(inputMapper_mouse, engine::ControllerType::Mouse, 0);
    }
    if (statusUI) statusUI->SetActive(true);
}

void InputSettingsUI::OnInputMapped(const engine::InputMappedEvent& mapped) {
    // Stops the remaining mappers first, so that a second device cannot add a binding to the same
    // request.
    StopListeners();
    engine::InputPlayer* player = HubPlayer();
    // If the input landed in the map that held the old binding, the mapper was already told what
    // to replace. Only when it landed in another map is the old binding still there to be deleted.
    if (player && _replaceTargetMapping.controllerMap && *_replaceTargetMapping.controllerMap != mapped.mapId)
        if (engine::ControllerMap* target = player->FindMap(*_replaceTargetMapping.controllerMap))
            target->DeleteBinding(_replaceTargetMapping.actionElementMapId);
    RedrawUI();
}

// Any of the three mappers can report here; the clean-up needs a wait, so it runs as a routine.
void InputSettingsUI::OnStopped() {
    StartRoutine(EndListening());
}

engine::Routine InputSettingsUI::EndListening() {
    co_await engine::WaitForSeconds(kListenDelay);
    // All rows are restored, because the routine is not told which one was listening.
    for (const engine::Ref<RemapInputItem>& row : uiActions)
        if (row) row->OnEndReInput();
    if (statusUI) statusUI->SetActive(false);
    if (InputController* hub = Hub()) hub->SetRebindingNow(false);
    // The gamepad's maps are silenced while listening; show its bindings again now they are back.
    RedrawUI();
    Save();
}

void InputSettingsUI::StopListeners() {
    inputMapper_keyboard.Stop();
    inputMapper_mouse.Stop();
    inputMapper_gamepad.Stop();
}

// Without a binding store nothing is written and no error is raised.
void InputSettingsUI::Save() {
    if (engine::BindingStore* store = engine::InputManager::Current().bindingStore()) store->Save();
}

void InputSettingsUI::ResetToDefaults() {
    // Defaults are loaded for all three device types, not just for the one on the page, so a reset
    // made with a gamepad also restores the keys.
    if (engine::InputPlayer* player = HubPlayer())
        for (const engine::ControllerType type :
             {engine::ControllerType::Keyboard, engine::ControllerType::Mouse,
              engine::ControllerType::Joystick})
            player->LoadDefaultMaps(type);
    RedrawUI();
    Save();
}

// No redraw is needed: the rows keep their glyphs and key names and only render them again.
void InputSettingsUI::OnChangeLanguage(engine::Localization&) {
    for (const engine::Ref<RemapInputItem>& row : uiActions)
        if (row) row->OnChangeLanguage();
}

}  // namespace Torvane::InputSystem
