#pragma once

#include <memory>

namespace engine {
class App;
}
namespace Torvane::AI {
class AIStateGraph;
}
class AssetsPreloader;

namespace content {

inline constexpr const char* kCabanTemplate = "Caban";
inline constexpr const char* kDeerTemplate = "Deer";
inline constexpr const char* kDeerChristmasTemplate = "DeerChristmas";

// The boar's graph: it wanders, angers at what it sees, hears or what hits it, chases, bites,
// charges from a distance and rests after a charge.
std::shared_ptr<const Torvane::AI::AIStateGraph> BoarStateGraph();
// The deer's graph: it wanders and flees when hit.
std::shared_ptr<const Torvane::AI::AIStateGraph> DeerStateGraph();

// The three animal templates, each in the content catalog under its name.
void RegisterLandAnimals(engine::App& app);
// The animal templates among the downloadable assets, referenced by their names.
void AddLandAnimalAssets(AssetsPreloader& preloader);

}  // namespace content
