/*
 * Passes the host game's save and language reports to the client; a report is dropped when there
 * is no client or, for a save, no storage service.
 */
#include "game/modules/pelorin/glue/z_BaseGameEventProviderForPelorin.hpp"

#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/pelorin/storage/z_StorageService.hpp"

namespace Pelorin {

void z_BaseGameEventProviderForPelorin::InvokeGameSaved() {
    z_Pelorin* client = z_Pelorin::Instance();
    if (client && client->storage) client->storage->RequestSyncUpload(false);
}

void z_BaseGameEventProviderForPelorin::OnLanguageCodeChanged(const std::string& languageCode) {
    if (z_Pelorin* client = z_Pelorin::Instance()) client->languageCode = languageCode;
}

}  // namespace Pelorin
