/*
 * Runs the customization screen from loading the body models to saving their looks. Initialize
 * loads the models and files their category views under pages; once loading ends, OnEnable or
 * Update calls SetupPlayer, which applies the saved looks and shows one body. Each change of body
 * goes through SetSexPlayer, which rebuilds every strip. Closing drops previews and writes the
 * looks back. Three flags carry the order: loading, setupPending_ for a set-up that waits on it,
 * and setUp_, without which nothing is saved.
 */
#include "game/customization/CustomizationManager.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/customization/CustomizationOffer.hpp"
#include "game/customization/CustomizationSorting.hpp"
#include "game/customization/screen/BuyPreviewCustomizationWindow.hpp"
#include "game/customization/screen/CategoryUI.hpp"
#include "game/customization/screen/PlayerNameChangeUI.hpp"
#include "game/customization/screen/ScreenServices.hpp"
#include "game/customization/screen/SexPlayerChangerUI.hpp"
#include "game/customization/screen/SkinColorPanelUI.hpp"
#include "game/customization/tabs/CustomizationPageGroup.hpp"
#include "game/customization/tabs/CustomizationPageTabUI.hpp"
#include "game/customization/tabs/IndicatorListener.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/player/Player.hpp"
#include "game/ui/TopMessagingInfoController.hpp"

using Torvane::Customization::CustomizationPageTabUI;
using Torvane::Customization::TabCustomization;

namespace {

struct CustomizationManagerEvents {
    engine::Event<SexPlayerData> sexPlayerChanged;
    engine::Event<bool> visibleChanged;
};

// Gives the store's own model, not a copy, so a write through this pointer changes what the next
// save holds. Null when there is no store.
BSIPlayerCustomization* Record() {
    z_SaveLoadCustomizationManager* store = z_SaveLoadCustomizationManager::Instance();
    return store ? &store->model() : nullptr;
}

}  // namespace

engine::Event<SexPlayerData>& CustomizationManager::SexPlayerChanged() {
    return engine::AppStatic<CustomizationManagerEvents>::Get().sexPlayerChanged;
}

engine::Event<bool>& CustomizationManager::VisibleChanged() {
    return engine::AppStatic<CustomizationManagerEvents>::Get().visibleChanged;
}

CustomizationPlayer* CustomizationManager::ModelOf(::SexPlayerType sex) const {
    // The result is also null when the body is listed but its model has not arrived yet.
    for (const SexPlayerData& entry : SexPlayer)
        if (entry.sexPlayerType == sex) return entry.playerObject.get();
    return nullptr;
}

CustomizationPlayer* CustomizationManager::CurrentCustomizationPlayer() const {
    return ModelOf(currentSexPlayer);
}

void CustomizationManager::Initialize() {
    CustomizationPageTabUI::TabCustomizationChanged().Subscribe(
        this, &CustomizationManager::OnTabCustomizationChanged);
    // Set before the loading starts, because LoadPlayerModels can clear it before it returns, when
    // every model is already placed or there are none.
    loading = true;
    // OnModelLoaded only appends to these lists, so they must start empty or a second run would
    // list each view twice.
    for (ContainerData& page : categoryContainers) page.categories.clear();
    LoadPlayerModels();
}

void CustomizationManager::OnDestroy() {
    CustomizationPageTabUI::TabCustomizationChanged().UnsubscribeOwner(this);
}

void CustomizationManager::LoadPlayerModels() {
    // The full count is set before the first model is handled. Counting up inside the loop would
    // let a model that is already placed bring it to zero and end the loading early: with two
    // bodies, one placed, it goes from 2 to 1 and reaches 0 only with the second.
    pendingModels_ = static_cast<int>(SexPlayer.size());
    if (pendingModels_ == 0) loading = false;
    // The callback may come after this call has returned, so it holds a reference it can test
    // instead of a bare this.
    const engine::Ref<CustomizationManager> self(*this);
    for (size_t index = 0; index < SexPlayer.size(); ++index) {
        SexPlayerData& entry = SexPlayer[index];
        // A model placed on the stage already is taken as it stands.
        if (entry.playerObject) {
            OnModelLoaded(entry, *entry.playerObject);
            continue;
        }
        try {
            AssetsPreloader::GetGameTemplate(
                entry.playerRef, [self, index](const AssetDownloadResponse<GameTemplate>& response) {
                    // The index is checked again because the list may have changed since the
                    // request; the entry is looked up by index for the same reason, not captured
                    // by reference.
                    if (!self || index >= self->SexPlayer.size() || !response.result) return;
                    SexPlayerData& loaded = self->SexPlayer[index];
                    engine::SceneObject* object = engine::App::Current().templates().Instantiate(
                        response.result->templateName, loaded.container.get());
                    CustomizationPlayer* model =
                        object ? object->GetComponent<CustomizationPlayer>() : nullptr;
                    if (!model) {
                        engine::LogError("Customization: the body " + loaded.playerRef + " has no model");
                        return;
                    }
                    // Puts the model at its container's origin, whatever offset or turn its
                    // template carries.
                    model->transform().SetLocalPosition(engine::Vector3(0.0f));
                    model->transform().SetLocalRotation(engine::kIdentityRotation);
                    self->OnModelLoaded(loaded, *model);
                });
        } catch (const std::exception& failure) {
            // A body that cannot be requested is logged, and the loop goes on to the next one.
            engine::LogError("Customization: cannot load the body " + entry.playerRef + ": " +
                             failure.what());
        }
    }
}

void CustomizationManager::OnModelLoaded(SexPlayerData& entry, CustomizationPlayer& model) {
    entry.playerObject = engine::Ref<CustomizationPlayer>(model);
    // A view goes to every page that lists its type, so it can stand on several. The lists mix the
    // views of all bodies; BelongsToCurrentBody sorts them out when strips are built.
    for (const auto& view : model.categoryViews) {
        if (!view) continue;
        for (ContainerData& page : categoryContainers)
            if (std::find(page.CategoryType.begin(), page.CategoryType.end(), view->categoryTypeUI) !=
                page.CategoryType.end())
                page.categories.push_back(view);
    }
    // Counted down last, so when loading turns false the page lists already hold this model's
    // views.
    if (--pendingModels_ <= 0) loading = false;
}

void CustomizationManager::OnEnable() {
    // With the models at hand the set-up runs on every enable, so a reopened screen starts from
    // the saved record again. Otherwise Update picks it up when loading ends.
    if (loading)
        setupPending_ = true;
    else
        SetupPlayer();
    VisibleChanged().Raise(true);
}

void CustomizationManager::OnDisable() {
    // Drops a set-up still waiting; the next OnEnable asks for it again.
    setupPending_ = false;
    VisibleChanged().Raise(false);
}

void CustomizationManager::Update() {
    if (!setupPending_ || loading) return;
    // Cleared first, so one enable leads to one set-up and not one per frame.
    setupPending_ = false;
    SetupPlayer();
}

void CustomizationManager::SetupPlayer() {
    BSIPlayerCustomization* record = Record();
    // Every body gets its saved look, not just the one shown, because closing the screen writes
    // all of them back.
    for (SexPlayerData& entry : SexPlayer) {
        CustomizationPlayer* model = entry.playerObject.get();
        BSIPlayerSexCustomization* saved = record ? record->GetDataCurrentSex(entry.sexPlayerType) : nullptr;
        if (model && saved)
            model->UpdatePlayerModel_new(saved->playerName, saved->skinColor, saved->skinModels,
                                         saved->skinColorModels);
    }
    // From here on the models hold the saved looks, and OnCloseCustomization may store them.
    setUp_ = true;
    ::SexPlayerType shown = record ? record->currentSexPlayerType : currentSexPlayer;
    // Any value other than Female, None included, falls back to Male, so SetSexPlayer always gets
    // a body it accepts.
    if (shown != ::SexPlayerType::Female) shown = ::SexPlayerType::Male;
    SetSexPlayer(shown);
    const engine::Ref<SexPlayerChangerUI>& toggle = shown == ::SexPlayerType::Male ? male : female;
    // The body is already shown, so the toggle is only brought into line, without a change notice.
    if (toggle && toggle->toggle) toggle->toggle->SetIsOnWithoutNotify(true);
}

// Makes one body current and hides the others, then rebuilds the screen for it. An unknown body is
// refused before anything changes.
void CustomizationManager::SetSexPlayer(::SexPlayerType body) {
    if (body != ::SexPlayerType::Male && body != ::SexPlayerType::Female) {
        engine::LogWarning("Customization: no body " + std::to_string(static_cast<int>(body)));
        return;
    }
    for (SexPlayerData& entry : SexPlayer) {
        CustomizationPlayer* model = entry.playerObject.get();
        if (entry.sexPlayerType != body) {
            if (model) model->gameObject().SetActive(false);
            continue;
        }
        // Set before the event is raised, so listeners that ask for the current body get the new
        // one.
        currentSexPlayer = body;
        SexPlayerChanged().Raise(entry);
        if (BSIPlayerCustomization* record = Record()) record->currentSexPlayerType = body;
        // A body without a model still becomes current and is recorded; there is just nothing to
        // show.
        if (!model) continue;
        model->gameObject().SetActive(true);
        if (PlayerNameChangeUi) PlayerNameChangeUi->Init(model->playerName);
    }
    // Must come before the strips are built, so that they are made from the shared ownership.
    ShareCommonSkins();
    if (CustomizationPlayer* model = CurrentCustomizationPlayer(); model && model->skinSubCategoryView)
        SetColorSkinPlayer(model->skinSubCategoryView->selectedSkinColor);
    CreateCustomizationParts();
}

void CustomizationManager::SetColorSkinPlayer(const engine::Color& color) {
    // Acts on the current body alone; the other keeps its own skin colour.
    for (const SexPlayerData& entry : SexPlayer)
        if (entry.sexPlayerType == currentSexPlayer && entry.playerObject &&
            entry.playerObject->skinSubCategoryView)
            entry.playerObject->skinSubCategoryView->SelectColorSkin(color);
}

void CustomizationManager::ShareCommonSkins() {
    // Ids owned on any body are collected first and handed out afterwards, so the outcome does not
    // depend on the order of the bodies. If one body owns item A and the other item B, both are
    // told of A and B. A body is thus also told of ids it already owns.
    std::vector<std::string> owned;
    for (const SexPlayerData& entry : SexPlayer) {
        if (!entry.playerObject) continue;
        for (const auto& view : entry.playerObject->categoryViews) {
            if (!view) continue;
            // Items and states are paired by index and the lists may differ in length: 10 items
            // with 8 states give 8 pairs.
            const size_t count = std::min(view->ItemCount(), view->skins.size());
            for (size_t index = 0; index < count; ++index) {
                const CustomizationItem* item = view->ItemAt(index);
                // The entry for wearing nothing is not a purchase and is left out, as are locked
                // items and ids already collected.
                if (item && !item->isNone && view->skins[index] && !view->skins[index]->isLock &&
                    std::find(owned.begin(), owned.end(), item->id) == owned.end())
                    owned.push_back(item->id);
            }
        }
    }
    for (const SexPlayerData& entry : SexPlayer)
        if (entry.playerObject)
            for (const std::string& id : owned) entry.playerObject->OnBuyCustomization(id);
}

bool CustomizationManager::BelongsToCurrentBody(const HumanCategoryView& view) const {
    // The category's own body decides; only a category marked None, or a view without category
    // data, falls back to the body of the model that holds it.
    if (view.categoryData && view.categoryData->sexPlayerType != ::SexPlayerType::None)
        return view.categoryData->sexPlayerType == currentSexPlayer;
    return view.Player && view.Player->sexPlayerType == currentSexPlayer;
}

// Builds all pages anew for the current body: old strips go, discounts and tags are refreshed, and
// then each page gets its strips. The refresh must precede the building, because the strips and
// badges are chosen by the states it sets.
void CustomizationManager::CreateCustomizationParts() {
    for (ContainerData& page : categoryContainers)
        if (page.pageContainer) {
            // The loop runs over a copy of the child list, so destroying children cannot disturb
            // it.
            const std::vector<engine::Transform*> children = page.pageContainer->transform().children();
            for (engine::Transform* child : children) engine::Destroy(child->gameObject());
        }
    CustomizationPlayer* model = CurrentCustomizationPlayer();
    if (skinColorPanelUI && model && model->skinSubCategoryView)
        skinColorPanelUI->GenerateColors(*model->skinSubCategoryView);
    if (skinColorPanelUI && customization_screen::IsGamepadInput())
        for (ContainerData& page : categoryContainers)
            if (page.page == TabCustomization::Face && page.scrollRect) {
                skinColorPanelUI->AddCenteredScroll(*page.scrollRect);
                break;
            }
    // The strips listed here were just destroyed with their pages.
    createdCustomizationCategories.clear();
    std::vector<HumanCategoryView*> sales;
    if (model)
        for (const auto& view : model->categoryViews) {
            if (!view) continue;
            const size_t count = std::min(view->ItemCount(), view->skins.size());
            for (size_t index = 0; index < count; ++index) {
                SkinModel* state = view->skins[index].get();
                if (!state) continue;
                const int32_t discount = CustomizationOffer::GetDiscountItem(view->ItemAt(index)->id);
                if (discount > 0) {
                    // Stored before UpdateTag, so the tag is refreshed with the discount in place.
                    state->discount = discount;
                    // A view is listed once, however many of its items are discounted.
                    if (std::find(sales.begin(), sales.end(), view.get()) == sales.end())
                        sales.push_back(view.get());
                }
                state->UpdateTag();
            }
        }
    if (_salesTab) _salesTab->SetActive(!sales.empty());
    for (ContainerData& page : categoryContainers) {
        // Ordinary pages draw on the views filed when the models loaded; the sales page draws on
        // the discounted views found above.
        if (page.page != TabCustomization::Sales) {
            std::vector<HumanCategoryView*> views;
            for (const auto& view : page.categories)
                if (view) views.push_back(view.get());
            const std::vector<HumanCategoryView*> sorted = SortCategories(views);
            UpdateIndicatorsCount(sorted, page.indicator.get());
            CreateItemsByCategory(sorted, page);
            continue;
        }
        for (HumanCategoryView* view : SortCategories(sales))
            if (BelongsToCurrentBody(*view))
                CreateCategory(page, *view, CreationSkinItemFilter::DiscountItems);
    }
    // Layout is forced once all strips exist and before a page is shown, so the first selection
    // meets final positions.
    for (ContainerData& page : categoryContainers)
        if (page.pageContainer) engine::ui::ForceRebuildLayoutImmediate(*page.pageContainer);
    const TabCustomization shown = GetSelectedPage();
    if (pagesGroup) pagesGroup->ShowPage(shown);
    // Called directly because the shown page may be the same as before, yet its new strips still
    // need a selection and a viewed time.
    OnTabCustomizationChanged(shown);
}

// Orders views by the type order of CustomizationSorting::CategoryUI; a view whose type is not
// listed there is left out of the result.
std::vector<HumanCategoryView*> CustomizationManager::SortCategories(std::vector<HumanCategoryView*>& views) {
    std::vector<HumanCategoryView*> sorted;
    for (const CategoryTypeUI type : CustomizationSorting::CategoryUI) {
        // Sets are further ordered by orderUI, so 3, 1, 2 becomes 1, 2, 3. The sort rearranges the
        // caller's list, and views with equal orderUI may come out in either order.
        if (type == CategoryTypeUI::Sets)
            std::sort(views.begin(), views.end(), [](const HumanCategoryView* a, const HumanCategoryView* b) {
                const int32_t left = a->categoryData ? a->categoryData->orderUI : 0;
                const int32_t right = b->categoryData ? b->categoryData->orderUI : 0;
                return left < right;
            });
        for (HumanCategoryView* view : views)
            if (view->categoryTypeUI == type) sorted.push_back(view);
    }
    return sorted;
}

void CustomizationManager::CreateItemsByCategory(const std::vector<HumanCategoryView*>& views,
                                                 ContainerData& page) {
    // The test is a member function of SkinModel, and empty states count as failing it.
    const auto any = [](const HumanCategoryView& view, bool (SkinModel::*test)() const) {
        return std::any_of(view.skins.begin(), view.skins.end(),
                           [test](const SkinModelRef& state) { return state && ((*state).*test)(); });
    };
    // Three passes put all discount strips first, then the new ones, then the normal ones. A
    // category with one discounted and one new item gets three strips; a category with neither
    // still gets its normal strip.
    for (HumanCategoryView* view : views)
        if (BelongsToCurrentBody(*view) && any(*view, &SkinModel::IsDiscountItem))
            CreateCategory(page, *view, CreationSkinItemFilter::DiscountItems);
    for (HumanCategoryView* view : views)
        if (BelongsToCurrentBody(*view) && any(*view, &SkinModel::IsNewItem))
            CreateCategory(page, *view, CreationSkinItemFilter::NewItems);
    for (HumanCategoryView* view : views)
        if (BelongsToCurrentBody(*view)) CreateCategory(page, *view, CreationSkinItemFilter::NormalItems);
}

void CustomizationManager::UpdateIndicatorsCount(const std::vector<HumanCategoryView*>& views,
                                                 IndicatorListener* badge) const {
    int32_t fresh = 0;
    int32_t discounted = 0;
    for (const HumanCategoryView* view : views) {
        if (!BelongsToCurrentBody(*view)) continue;
        const size_t count = std::min(view->ItemCount(), view->skins.size());
        for (size_t index = 0; index < count; ++index) {
            const SkinModel* state = view->skins[index].get();
            // The entry for wearing nothing is never counted.
            if (!state || view->ItemAt(index)->isNone) continue;
            if (state->IsNewItem()) ++fresh;
            // The two counts are independent: an item that is both new and discounted adds to
            // each.
            if (state->IsDiscountItem()) ++discounted;
        }
    }
    if (!badge) return;
    badge->SetDiscountItems(discounted);
    badge->SetNewItems(fresh);
}

void CustomizationManager::CreateCategory(ContainerData& page, HumanCategoryView& view,
                                          CreationSkinItemFilter filter) {
    const bool set = view.categoryData && view.categoryData->isSkinSet;
    // The weapons page takes its own template even for a skin set; elsewhere a set differs from a
    // plain category.
    const std::string& name = page.page == TabCustomization::Weapons ? weaponSkinTemplate
                              : set                                  ? skinSetTemplate
                                                                     : categoryTemplate;
    engine::Transform* parent = page.pageContainer ? &page.pageContainer->transform() : &transform();
    // Without a template name a bare object is made, and the component is added below if it is
    // absent.
    engine::SceneObject* object = name.empty() ? &engine::SceneObject::Create("Category", parent)
                                               : engine::App::Current().templates().Instantiate(name, parent);
    // A template that yields no object gives no strip, and nothing is recorded for it.
    if (!object) return;
    CategoryUI* strip = object->GetComponent<CategoryUI>();
    if (!strip) strip = &object->AddComponent<CategoryUI>();
    strip->Init(view, filter);
    if (page.overriderSelectable) strip->SetDefaultSelected(page.defaultSelectable.get());
    if (page.scrollRect && strip->CanAddCenteredScroll()) strip->AddCenteredScroll(*page.scrollRect);
    strip->SetTitle(view.categoryData ? customization_screen::Localized(view.categoryData->localizedKeyName)
                                      : "");
    // OnTabCustomizationChanged finds a page's strips by this value.
    strip->PageCustomizationType = page.page;
    strip->SetView(filter);
    createdCustomizationCategories.emplace_back(*strip);
}

TabCustomization CustomizationManager::GetSelectedPage() const {
    // The first tab that is on wins; with none on, or no tab group, the face page is used.
    if (pagesGroup)
        for (const auto& tab : pagesGroup->pages)
            if (tab && tab->toggle && tab->toggle->isOn()) return tab->tabCustomization;
    return TabCustomization::Face;
}

void CustomizationManager::OnTabCustomizationChanged(TabCustomization page) {
    // A tab event can arrive before any strip has been built.
    if (createdCustomizationCategories.empty()) return;
    for (const auto& strip : createdCustomizationCategories) {
        if (!strip || strip->PageCustomizationType != page) continue;
        // On the sets page hidden strips are passed over, so the selection lands on one that can
        // be seen.
        if (page == TabCustomization::Sets && !strip->gameObject().activeSelf()) continue;
        strip->SelectedFistItem();
        // Only the first strip takes the selection, and strips are kept in the order they were
        // built, so a discount strip comes before a normal one.
        break;
    }
    // One time is read for the whole page, so all its strips get the same value, hidden ones
    // included.
    const int64_t now = customization_screen::NowUnixSeconds();
    for (const auto& strip : createdCustomizationCategories)
        if (strip && strip->PageCustomizationType == page) strip->SetViewedTime(now);
}

void CustomizationManager::Button_Back() {
    customization_screen::PlayUiClick();
    // Tried-on items are gathered from every body, so a preview left on the hidden one is offered
    // too.
    std::vector<std::shared_ptr<const CustomizationItem>> trials;
    for (const SexPlayerData& entry : SexPlayer)
        if (entry.playerObject)
            for (auto& item : entry.playerObject->GetAllPreviewStateItems())
                trials.push_back(std::move(item));
    // With nothing on trial, or no window to offer it in, the screen closes at once. Otherwise it
    // stays open behind the purchase window.
    if (trials.empty() || !buyPreviewCustomizationWindow) {
        OnCloseCustomization();
        return;
    }
    buyPreviewCustomizationWindow->Init(trials);
    customization_screen::SetGameState(Torvane::GameState::DialogWindow);
    buyPreviewCustomizationWindow->OpenWindow();
}

void CustomizationManager::OnCloseCustomization() {
    z_SaveLoadCustomizationManager* store = z_SaveLoadCustomizationManager::Instance();
    // Before the set-up the models hold their template looks: the saved ones stay.
    if (setUp_) {
        for (const SexPlayerData& entry : SexPlayer) {
            if (!entry.playerObject) continue;
            // Previews are dropped before the look is copied to the store and the player, so an
            // item merely tried on reaches neither.
            entry.playerObject->ResetAllPreviewState();
            if (store) store->UpdateCustomizationData(entry.sexPlayerType, entry.playerObject.get());
        }
        CustomizationPlayer* model = CurrentCustomizationPlayer();
        // The player in the game gets only the look of the body now current.
        if (Player* player = Player::Instance(); player && model) {
            const SelectedIndexes look = model->GetSelectedIndexes();
            player->OnBackCustomization(currentSexPlayer, model->playerName, look.skinColor, look.skinModels,
                                        look.skinColorModels);
        }
    }
    gameObject().SetActive(false);
    if (shopWindow && shopWindow->isOpen()) shopWindow->CloseWindow();
    // The action runs with this screen already inactive and the shop closed.
    if (BackAction) BackAction();
    // Saved once at the end, after every body's look has been copied in; a screen closed before
    // its set-up writes nothing.
    if (setUp_ && store) store->Save();
}

void CustomizationManager::Button_OpenShop() {
    customization_screen::PlayUiClick();
    // The second argument tells the shop whether it is opened from the main menu.
    if (shopWindow)
        shopWindow->OpenWindow(ShopPage::Perls,
                               customization_screen::CurrentGameState() == Torvane::GameState::MainMenu);
}

void CustomizationManager::ShowMessage(const std::string& key) {
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    // Without the message controller the text is dropped silently.
    if (!toasts) return;
    const std::string text = customization_screen::Localized(key);
    if (containerMessage)
        toasts->ShowMessage(text, *containerMessage);
    else
        toasts->ShowMessage(text);
}

void CustomizationManager::ShowMessage_NotEnoughPearls() {
    ShowMessage("TopMessages/NotEnoughPearls");
}

void CustomizationManager::ShowMessage_NotEnoughPearlShells() {
    ShowMessage("TopMessages/NotEnoughShells");
}

void CustomizationManager::ShowMessage_NotEnoughPvPDoubloon() {
    ShowMessage("PvP/UI/NotEnoughPvPDoubloon");
}
