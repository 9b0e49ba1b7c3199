/*
 * Provides each new world with the fixture's own service objects, so that what a test has set on
 * them carries over a restart.
 */
#include "support/services_test.h"

#include <utility>

#include "platform/key_storage.h"
#include "services/local/local_services.h"

namespace quendale {

void ServicesTest::Restart() {
    // The base class replaces the world, so the services have to be provided again afterwards.
    WorldTest::Restart();
    ProvideServices();
}

void ServicesTest::ServeRemoteConfig(std::string document) {
    product->remoteConfigUrl = "https://config.example.com/";
    // Ignores the request, so any URL gets this document with status 200.
    http->answer = [document = std::move(document)](const HttpRequest&) {
        return FakeHttpClient::Reply(200, document);
    };
}

void ServicesTest::ProvideServices() {
    Provide<ProductSettings>(product);
    Provide<DeviceFacts>(device);
    Provide<HttpClient>(http);
    Provide<KeyStorage>(std::make_shared<FileKeyStorage>(stateFolder.Path()));
    InstallLocalServices(*world,
                         {.shareNotice = [this](const ShareContent& share) { shares.push_back(share); }});
    Provide<DependencyService>(dependencies);
}

}  // namespace quendale
