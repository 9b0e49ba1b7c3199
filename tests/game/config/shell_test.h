#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/firebase_manager.h"
#include "game/config/shell_builder.h"
#include "kit/essentials/save_file.h"
#include "kit/essentials/save_manager.h"
#include "support/services_test.h"

namespace quendale {

// A world in which a test can launch the managers of this folder, as often as it likes.
class ShellTest : public ServicesTest {
public:
    // The world goes first, while the members that its hooks refer to are still there.
    ~ShellTest() override { world.reset(); }

protected:
    // Creates the managers. They start with the next frame.
    void Launch() {
        Root().Instantiate({"Shell", [this](SceneObject& scene) {
                                scene.AddChild("SaveManager").Add<SaveManager>();
                                FirebaseManager& firebase = BuildShell(scene);
                                firebase.totalSessionCount = [this] { return sessions; };
                                firebase.routePushData = [this](const PushData& data) {
                                    routed.push_back(data);
                                };
                            }});
    }

    void Relaunch() {
        Restart();
        Launch();
    }

    void StoreRecord(const std::string& saveId, std::string_view json) {
        save_file::Write(dataFolder / saveId, json);
    }

    std::vector<nlohmann::json> Events(const std::string& name,
                                       const std::string& service = "firebase") const {
        std::vector<nlohmann::json> parameters;
        for (const auto& line : Journal({{"service", service}, {"call", "event"}, {"name", name}})) {
            parameters.push_back(line.value("params", nlohmann::json::object()));
        }
        return parameters;
    }

    std::optional<int> sessions;
    std::vector<PushData> routed;
};

}  // namespace quendale
