#pragma once

namespace Torvane::Building {

class BasePoolingBuilding;

// Steps of the parts a piece's template may carry, run by the piece pattern.
namespace PieceParts {

// The piece's own model scale follows its world yaw (in [0, 360)); nothing without the component.
void FitModelToYaw(BasePoolingBuilding& piece);
// The door leaves directly under the piece close at once.
void CloseDoorLeaves(BasePoolingBuilding& piece);
// Everyone on the piece's ladder stops climbing.
void EndClimbing(BasePoolingBuilding& piece);

}  // namespace PieceParts
}  // namespace Torvane::Building
