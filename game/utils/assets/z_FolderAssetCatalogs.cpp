/*
 * Loads a catalog asset in two steps. Creating a FolderLoad starts the file read on a worker
 * thread; the first Poll or Wait that finds the read done runs Finish, which parses the text and
 * makes the object on the calling thread. Failures in either step are kept in error_ and thrown
 * from Result, so a caller must let the load finish before asking for its result.
 */
#include "game/utils/assets/z_FolderAssetCatalogs.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/serial/Json.hpp"
#include "engine/storage/Files.hpp"
#include "game/utils/assets/z_BuiltInAssets.hpp"
#include "game/utils/assets/z_TemplatePrototypes.hpp"

namespace {

enum class AssetKind { Template, DataAsset };

// An identifier is a file name of letters, digits, '-' and '_' only, so it never leaves its folder.
bool IsCatalogIdentifier(const std::string& guid) {
    // The unsigned char parameter matters, as std::isalnum is undefined for negative char values.
    // An empty identifier is refused because it would name the file ".json".
    return !guid.empty() && std::all_of(guid.begin(), guid.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

// The entry text of the first folder that lists the asset; none when no folder does.
std::optional<std::string> ReadEntry(const std::vector<std::filesystem::path>& folders,
                                     const std::string& guid) {
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path entry = folder / (guid + ".json");
        if (!engine::files::FileExists(entry)) continue;
        std::string error;
        std::optional<std::string> text = engine::files::ReadAllText(entry, &error);
        // An entry that exists but can't be read fails the load instead of falling through to a
        // later folder.
        if (!text) throw std::runtime_error(error);
        return text;
    }
    return std::nullopt;
}

class FolderLoad final : public z_CatalogLoad {
public:
    FolderLoad(AssetKind kind, std::string guid, const std::vector<std::filesystem::path>& folders)
        : kind_(kind), guid_(std::move(guid)) {
        if (!IsCatalogIdentifier(guid_)) {
            // Kept rather than thrown, so a bad identifier surfaces in Result like other failures;
            // no read is started.
            error_ = std::make_exception_ptr(
                std::invalid_argument("'" + guid_ + "' is no catalog asset identifier"));
            finished_ = true;
            return;
        }
        // The lambda copies the folders and the identifier, so the worker touches no member. Poll
        // depends on std::launch::async, since a deferred task would never report ready.
        // Destroying the future of such a task waits for the read to end.
        entry_ = std::async(std::launch::async, [folders, guid = guid_] { return ReadEntry(folders, guid); });
    }

    bool Poll() override {
        if (!finished_ && entry_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Finish();
        return finished_;
    }
    void Wait() override {
        if (finished_) return;
        entry_.wait();
        Finish();
    }
    engine::Object* Result() const override {
        if (error_) std::rethrow_exception(error_);
        return result_.get();
    }

private:
    void Finish() {
        // Set first so that entry_.get(), which may be called only once, is not reached again even
        // when it throws.
        finished_ = true;
        try {
            const std::optional<std::string> text = entry_.get();
            if (!text) {
                engine::LogError("Catalogs: no catalog lists the asset '" + guid_ + "'");
                return;
            }
            Make(*text);
        } catch (...) {
            error_ = std::current_exception();
        }
    }

    void Make(const std::string& text) {
        std::string parseError;
        const std::optional<engine::Json> entry = engine::ParseJson(text, &parseError);
        const char* key = kind_ == AssetKind::Template ? "template" : "dataAsset";
        // Each test makes the next one valid. A well-formed entry of the other kind fails here
        // too: {"dataAsset": "x"} loaded as a template has no "template" key.
        if (!entry || !entry->is_object() || !entry->contains(key) || !(*entry)[key].is_string())
            throw std::runtime_error("Catalogs: the entry of '" + guid_ + "' names no " + key +
                                     (parseError.empty() ? "" : ": " + parseError));
        const std::string name = (*entry)[key].get<std::string>();
        if (kind_ == AssetKind::Template) {
            result_ = z_TemplatePrototypes::Current().Get(name);
        } else {
            dataAsset_ = z_BuiltInAssets::Current().Make(name);
            if (!dataAsset_)
                engine::LogError("Catalogs: no data asset named '" + name + "' for '" + guid_ + "'");
            result_ = engine::Ref<engine::Object>(dataAsset_.get());
        }
    }

    AssetKind kind_;
    std::string guid_;
    std::future<std::optional<std::string>> entry_;
    bool finished_ = false;
    engine::Ref<engine::Object> result_;
    // Owns a made data asset, so the object in result_ lives only as long as this load; a template
    // is merely referred to.
    std::unique_ptr<engine::Object> dataAsset_;
    std::exception_ptr error_;
};

}  // namespace

z_FolderAssetCatalogs::z_FolderAssetCatalogs(std::vector<std::filesystem::path> folders)
    : folders_(std::move(folders)) {}

// Each call starts a new read; sharing one load between requests is left to the caller.
std::shared_ptr<z_CatalogLoad> z_FolderAssetCatalogs::LoadTemplate(const z_CatalogAssetReference& reference) {
    return std::make_shared<FolderLoad>(AssetKind::Template, reference.guid, folders_);
}

std::shared_ptr<z_CatalogLoad> z_FolderAssetCatalogs::LoadDataAsset(
    const z_CatalogAssetReference& reference) {
    return std::make_shared<FolderLoad>(AssetKind::DataAsset, reference.guid, folders_);
}
