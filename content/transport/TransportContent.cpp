/*
 * Builds the vehicles that pass the players' raft, the crates they drop and the manager that
 * schedules them. RegisterTransports records the cargo assets and template builders, and brings in
 * the trader's raft and the lost rafts. AddTransportManager then instantiates one of each
 * transport and hands it to the manager or to a schedule of its own, so registration has to come
 * first. A transport built here has an active root and a hidden body. The crate templates are
 * passed to the airplane and trawler by name.
 */
#include "content/transport/TransportContent.hpp"

#include <utility>

#include "content/ContentFolder.hpp"
#include "content/items/PickableTemplates.hpp"
#include "content/looks/Looks.hpp"
#include "content/lostrafts/LostRaftsContent.hpp"
#include "content/player/PlayerContent.hpp"
#include "content/trade/TradeContent.hpp"
#include "content/utils/LocalChild.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/player/stats/GenItemInfo.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/utils/assets/z_BuiltInAssets.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/transport/AirPlane.hpp"
#include "game/world/transport/AirplaneDrop.hpp"
#include "game/world/transport/AirplaneDropSpawner.hpp"
#include "game/world/transport/AirplaneSound.hpp"
#include "game/world/transport/AirplaneView.hpp"
#include "game/world/transport/Iceberg.hpp"
#include "game/world/transport/IcebergShedule.hpp"
#include "game/world/transport/Trauler.hpp"
#include "game/world/transport/TraulerDrop.hpp"

namespace content {

namespace {

constexpr const char* kAirplaneCargo = "AirplaneDropCargo";
constexpr const char* kTraulerCargo = "TraulerDropCargo";

// Gives an empty reference when the load yields null or an asset of another type, so a crate can
// be built without its cargo list.
engine::Ref<GenItemInfo> Cargo(const char* name) {
    return engine::Ref<GenItemInfo>(dynamic_cast<GenItemInfo*>(z_BuiltInAssets::Current().Load(name)));
}

// The transport's view and its body, dressed with the look "<template>/Body"; it starts hidden.
template <class T>
T& AddTransport(engine::SceneObject& root, const char* templateName) {
    // The network view is on the root, beside the transport, and so is not switched off with the
    // body.
    root.AddComponent<engine::NetworkView>();
    T& transport = root.AddComponent<T>();
    transport.body = Child(root, "Body");
    looks::DressTree(*transport.body, templateName);
    // Parts that a builder adds under the body later, such as the airplane's looks, are hidden
    // along with it.
    transport.body->SetActive(false);
    return transport;
}

void BuildAirplane(engine::SceneObject& root) {
    AirPlane& plane = AddTransport<AirPlane>(root, kAirplaneTemplate);
    plane.yOffset = 60.0f;
    plane.pathLength = 400.0f;
    plane.speed = 20.0f;
    plane.AirplaneSound = root.AddComponent<AirplaneSound>();
    // The spawner hangs under the root, not the body, so hiding the body does not switch it off.
    // It sits 2 below the plane to let crates start clear of it.
    auto& spawner = Child(root, "DropSpawner", {0.0f, -2.0f, 0.0f}).AddComponent<AirplaneDropSpawner>();
    spawner.AirplaneDropTemplate = kAirplaneDropTemplate;
    plane.AirplaneDropSpawner = spawner;
    // Each look is a type paired with a list of objects, here a single one. The objects are empty
    // until art is put under these names.
    auto& look = root.AddComponent<AirplaneView>();
    // The looks' models come with the art; each is an object under the body.
    for (const auto& [type, name] : {std::pair{AirplaneViewType::Normal, "NormalLook"},
                                     std::pair{AirplaneViewType::Christmas, "ChristmasLook"}})
        look.AirplaneViewDatas.push_back(
            {type, {engine::Ref<engine::SceneObject>(Child(*plane.body, name))}});
}

void BuildTrauler(engine::SceneObject& root) {
    Trauler& trawler = AddTransport<Trauler>(root, kTraulerTemplate);
    trawler.speed = 15.0f;
    trawler.traulerDropTemplate = kTraulerDropTemplate;
}

// It drops nothing, so a speed is all it needs beyond the common set-up.
void BuildIceberg(engine::SceneObject& root) {
    Iceberg& iceberg = AddTransport<Iceberg>(root, kIcebergTemplate);
    iceberg.speed = 8.0f;
}

// A crate that floats like debris once it reaches the water; held still until then.
template <class T>
T& AddCrate(engine::SceneObject& root) {
    // Comes first because it gives the root the cells and the rigidbody that the crate takes
    // below. T has to offer the fields slotModel, rig and waterFloating.
    auto& cells = AddFloatingBody(root, 0.5f);
    auto& crate = root.AddComponent<T>();
    crate.slotModel = &cells;
    crate.rig = root.GetComponent<engine::Rigidbody>();
    // While kinematic, the body ignores gravity and forces, so the crate's own code decides how it
    // comes down.
    crate.rig->SetIsKinematic(true);
    WaterFloating& floating = AddFloating(root, 0.5f, -0.2f, false);
    floating.pickable = &crate;
    // Floating is prepared but switched off, and the crate keeps a pointer to it so that it can be
    // switched on at the water.
    floating.SetEnabled(false);
    crate.waterFloating = &floating;
    return crate;
}

// Two complete views, each with its own parachute 3 above the crate, so that a view can be shown
// or hidden as a whole. The normal one is active at the start.
void BuildAirplaneDrop(engine::SceneObject& root) {
    auto& crate = AddCrate<AirplaneDrop>(root);
    crate.airDropGenItemInfo = Cargo(kAirplaneCargo);
    engine::SceneObject& normal = Child(root, "Normal");
    engine::SceneObject& festive = Child(root, "Christmas");
    festive.SetActive(false);
    crate.normalView = normal;
    crate.christmasView = festive;
    crate.parachute = &Child(normal, "Parachute", {0.0f, 3.0f, 0.0f}).transform();
    crate.parachuteChristmas = &Child(festive, "Parachute", {0.0f, 3.0f, 0.0f}).transform();
}

void BuildTraulerDrop(engine::SceneObject& root) {
    AddCrate<TraulerDrop>(root).traulerDropGenItemInfo = Cargo(kTraulerCargo);
}

// Makes the transport in the scene at once, without a parent. If the template cannot be made, the
// reference is empty and the callers store it as it is.
engine::Ref<BaseTransport> SceneTransport(const char* templateName) {
    engine::SceneObject* made = engine::App::Current().templates().Instantiate(templateName);
    return made ? engine::Ref<BaseTransport>(made->GetComponent<BaseTransport>())
                : engine::Ref<BaseTransport>();
}

}  // namespace

void RegisterTransports(engine::App& app) {
    const std::filesystem::path folder = ContentFolder(app) / "data" / "transport";
    z_BuiltInAssets& assets = app.statics().Get<z_BuiltInAssets>();
    // The folder is captured by value, since the loader may run long after this function has
    // returned. The file is read when the loader runs, not at registration.
    assets.Register(kAirplaneCargo, [folder] { return MakeGenItemInfo(folder / "airplane-cargo.json"); });
    assets.Register(kTraulerCargo, [folder] { return MakeGenItemInfo(folder / "trawler-cargo.json"); });
    app.templates().Register(kAirplaneTemplate, BuildAirplane);
    app.templates().Register(kTraulerTemplate, BuildTrauler);
    app.templates().Register(kIcebergTemplate, BuildIceberg);
    app.templates().Register(kAirplaneDropTemplate, BuildAirplaneDrop);
    app.templates().Register(kTraulerDropTemplate, BuildTraulerDrop);
    // Also registers the template of the trader's raft, which AddTransportManager instantiates.
    RegisterTrade(app);
    RegisterLostRafts(app);
}

// Lists the four transports that AddTransportManager makes. The crates' templates are not among
// them.
std::vector<std::string> NetTransportTemplates() {
    return {kAirplaneTemplate, kTraulerTemplate, kIcebergTemplate, kTradeShipDovoTemplate};
}

void AddTransportManager(engine::SceneObject& managers) {
    TransportManager& manager = managers.AddComponent<TransportManager>();
    manager.windowTransportMovements = {{8.0f, 10.0f}, {14.0f, 16.0f}};
    // Only the airplane and the trawler are drawn from this list, with equal values of 50. The
    // iceberg and the trader are left to their own schedules.
    manager.allTransport = {{TransportType::Airplane, SceneTransport(kAirplaneTemplate), 50},
                            {TransportType::Ship, SceneTransport(kTraulerTemplate), 50}};
    IcebergShedule& icebergs = managers.AddComponent<IcebergShedule>();
    icebergs.Iceberg = SceneTransport(kIcebergTemplate);
    manager.icebergSchedule = icebergs;
    TradeDovoSchedule& trader = managers.AddComponent<TradeDovoSchedule>();
    trader.tradeShipDovo = engine::Ref<TradeShipDovo>(
        dynamic_cast<TradeShipDovo*>(SceneTransport(kTradeShipDovoTemplate).get()));
    manager.tradeDovoSchedule = trader;
    AddLostDovoSchedule(managers);
}

}  // namespace content
