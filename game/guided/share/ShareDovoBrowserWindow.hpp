#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/guided/share/DayDovoBlock.hpp"
#include "game/guided/share/DovoInfoViews.hpp"
#include "game/guided/share/ShareDovoModel.hpp"
#include "game/ui/WindowPopup.hpp"

using DovoModelRef = std::shared_ptr<const ShareDovoModel>;

// One page of the shared-raft browser.
class PageBrowser : public engine::Behaviour {
public:
    virtual void OnOpen() = 0;
    // The page's object goes inactive.
    virtual void OnClose();
    virtual std::vector<DovoModelRef> GetModels(DovoFilter filter) = 0;
    virtual void ChangeFilter(DovoFilter filter) = 0;
};

// A page that lists its rafts as entries; a click shows one in the info window.
class RaftListPage : public PageBrowser {
public:
    engine::Ref<engine::Transform> container;
    std::string shortDovoInfoUITemplate;
    std::vector<DovoModelRef> models;
    DovoFilter dovoFilter = DovoFilter::None;

    void OnOpen() override { UpdateContent(); }
    void ChangeFilter(DovoFilter filter) override;
    void UpdateContent();
};

// The rafts of the period, most liked first.
class BestRaftsPage : public RaftListPage {
public:
    std::vector<DovoModelRef> GetModels(DovoFilter filter) override;
};

// The rafts of the period, newest first.
class NewRaftsPage : public RaftListPage {
public:
    std::vector<DovoModelRef> GetModels(DovoFilter filter) override;
};

// The rafts of the last 24 hours: the first in the detail view, each as an entry that shows it there.
class DovoDayPage : public PageBrowser {
public:
    engine::Ref<FullDovoInfoUI> fullDovoInfoUI;
    engine::Ref<engine::Transform> container;
    std::string shortDovoInfoUITemplate;
    std::vector<DovoModelRef> models;
    DovoFilter dovoFilter = DovoFilter::None;
    engine::Ref<DayDovoBlock> carousel;

    void OnOpen() override;
    void OnClose() override;
    std::vector<DovoModelRef> GetModels(DovoFilter filter) override;
    void ChangeFilter(DovoFilter) override {}
};

// A tab of the browser; the one switched on raises `TabChanged`.
class BrowserTab : public engine::Behaviour {
public:
    static engine::Event<BrowserTabType>& TabChanged();

    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::SceneObject> rectTransform;  // the tab's page
    int32_t id = 0;                                  // the page's sibling index while not selected
    std::vector<engine::Ref<engine::SceneObject>> itemsOnSelectedDisable;
    BrowserTabType browserTabType = BrowserTabType::DayDovo;

    // The toggle's handler.
    void SetPageSibling();
    void UpdateTabView();

protected:
    void OnEnable() override;
};

// A period switch of a page.
class FilterPageTab : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Ref<PageBrowser> _pageBrowser;
    DovoFilter _filter = DovoFilter::None;
    std::vector<engine::Ref<engine::SceneObject>> selectedObjects;

    void OnChangeToggle(bool on);
};

// The browser of shared rafts: three pages behind their tabs.
class ShareDovoBrowserWindow : public WindowPopup {
public:
    struct BrowserPageData {
        engine::Ref<PageBrowser> page;
        BrowserTabType tabType = BrowserTabType::DayDovo;
    };

    std::vector<BrowserPageData> _pages;

    // The page of the tab is shown and opened; the others are closed.
    void ShowPage(BrowserTabType tab);
    void Button_Close();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnOpen() override;
};
