#pragma once

namespace Pelorin {
class z_Pelorin;
}

namespace content {

// The project id the game sends to its backend and the reference backend serves.
inline constexpr const char* kPelorinProjectId = "driftwood";

// The backend client's object in the boot scene: its services as child objects in their required
// order (entry, account, profile, upload), the entry addresses of the backend named for this run,
// and the texts of the sign-in popups. It starts by itself only when a backend is named.
void SetUpPelorin(Pelorin::z_Pelorin& client);
// A kept client starts again, for the account an account change chose, when the boot scene loads
// again.
void RestartPelorin();

}  // namespace content
