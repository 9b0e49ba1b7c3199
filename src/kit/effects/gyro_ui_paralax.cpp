#include "kit/effects/gyro_ui_paralax.h"

#include <cmath>

#include "engine/scene/world.h"

namespace quendale {

void GyroUIParalaxItem::StoreInitialPosition() {
    if (!element) return;
    initTransform = element->Transform().AnchoredPosition();
    initScale = element->Transform().Scale();
}

// The scene is flat: depth does not show, and a tilt out of the plane shows as foreshortening.
void GyroUIParalaxItem::UpdatePosition(Gyroscope::Gravity gravity) const {
    if (!element || !element->IsActive()) return;
    const Vec2 pull{gravity.x, gravity.y};
    const Vec2 tilt = pull * deltaRotation * kRadiansPerDegree;
    element->Transform().SetAnchoredPosition(initTransform + pull * deltaTranslation);
    element->Transform().SetScale(initScale * Vec2{std::cos(tilt.x), std::cos(tilt.y)});
}

void GyroUIParalax::OnStart() {
    auto* gyroscope = FindService<Gyroscope>();
    if (!gyroscope) return Object().Destroy();
    gyroscope->SetEnabled(true);
    for (GyroUIParalaxItem& item : elements) item.StoreInitialPosition();
}

void GyroUIParalax::OnFrame() {
    const auto* gyroscope = FindService<Gyroscope>();
    if (!gyroscope || !gyroscope->IsEnabled()) return;
    for (const GyroUIParalaxItem& item : elements) item.UpdatePosition(gyroscope->Read());
}

}  // namespace quendale
