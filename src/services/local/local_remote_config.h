#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/ref.h"
#include "platform/http.h"
#include "services/remote_config_service.h"

namespace quendale {

// Remote values from one flat JSON object at the product's `remoteConfigUrl`. The last activated document is
// kept in `keptFile`. A member that is itself an object or a list reads as its JSON text.
class LocalRemoteConfig final : public RemoteConfigService, private Tracked {
public:
    static constexpr std::size_t kMaxDocumentBytes = std::size_t{256} * 1024;
    static constexpr double kFetchTimeoutSeconds = 30;

    explicit LocalRemoteConfig(std::filesystem::path keptFile) : keptFile(std::move(keptFile)) {}

    void SetDefaults(RemoteValues values, const Tracked& owner, std::function<void()> done) override;
    void Fetch(const Tracked& owner, std::function<void(bool succeeded)> done) override;
    void Activate() override;
    const RemoteValue* Find(const std::string& key) const override;

private:
    struct Document {
        std::string text;
        RemoteValues values;
    };

    struct PendingFetch {
        // Null when there is no address to ask, or it was refused.
        std::shared_ptr<HttpExchange> exchange;
        // Why the address was refused.
        std::string refusal;
        double deadline;
        Ref<const Tracked> owner;
        std::function<void(bool)> done;
    };

    void LoadKept();
    void CheckNextFrame(PendingFetch fetch);
    bool Accept(const HttpResponse& response);

    std::filesystem::path keptFile;
    RemoteValues defaults;
    RemoteValues activated;
    std::optional<Document> fetched;
};

}  // namespace quendale
