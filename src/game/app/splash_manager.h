#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/essentials/singleton.h"

namespace quendale {

inline constexpr int kSplashScene = 0;
inline constexpr int kMainScene = 1;

// The loading bar. It opens the main scene, and stays in front of it until start-up sends it away.
class SplashManager final : public Singleton<SplashManager> {
public:
    static constexpr std::string_view kCaption = "Loading...";

    Ref<Label> loadingText;
    Ref<Image> loadingImage;
    Ref<CanvasGroup> canvasGroup;

    // Glides the bar from where it stands. Without a text the caption stays.
    void SetLoadingPercentage(float percentage, std::optional<std::string_view> text = kCaption);
    void SelfDestruct();

private:
    void OnStart() override;
    void LoadMainScene();
    Routine Fill_routine(float percentage);
    Routine Disapear();

    RoutineHandle routine;
};

SplashManager& BuildSplash(SceneObject& scene);

}  // namespace quendale
