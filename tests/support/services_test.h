#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/device_facts.h"
#include "platform/product_settings.h"
#include "services/share_sheet.h"
#include "support/fake_dependency_service.h"
#include "support/fake_http_client.h"
#include "support/service_files.h"
#include "support/world_test.h"

namespace quendale {

// A world with all that a host provides and the local services, on a scripted network. The members below
// are the services themselves, and last through a restart.
class ServicesTest : public WorldTest {
public:
    // The world goes first, while the members that it refers to are still there.
    ~ServicesTest() override { world.reset(); }

protected:
    ServicesTest() { ProvideServices(); }

    void Restart();

    // Makes this JSON object the answer to every fetch of the remote configuration.
    void ServeRemoteConfig(std::string document);
    std::vector<nlohmann::json> Journal(const nlohmann::json& filter = nlohmann::json::object()) const {
        return ReadJournal(dataFolder.Path(), filter);
    }

    TempFolder stateFolder;
    std::shared_ptr<ProductSettings> product = std::make_shared<ProductSettings>(LoadProductSettings());
    std::shared_ptr<DeviceFacts> device = std::make_shared<DeviceFacts>(DeviceFacts{
        .deviceId = "test-device", .model = "Test model", .name = "Test name", .operatingSystem = "Test OS"});
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<FakeDependencyService> dependencies = std::make_shared<FakeDependencyService>();
    // The shares that the player was told of.
    std::vector<ShareContent> shares;

private:
    void ProvideServices();
};

}  // namespace quendale
