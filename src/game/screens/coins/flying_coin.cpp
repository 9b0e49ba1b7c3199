/*
 * Flies a coin to a target that may move or vanish, then removes it. `Launch` puts the coin on a
 * new layer and starts `Fly`; whoever launched it can poll `HasLanded`.
 */
#include "game/screens/coins/flying_coin.h"

#include "game/config/macros.h"
#include "game/screens/frame/layers.h"

namespace quendale {
namespace {

constexpr float kAppearTime = 0.3f;
constexpr float kFlightTime = 1;
constexpr float kVanishTime = 0.5f;

}  // namespace

FlyingCoin& FlyingCoin::Launch(const ObjectTemplate& coinTemplate, const SceneObject& from, SceneObject& to) {
    SceneObject& layer = AddLayer(World::Current().Root(), Layer::FlyingCoins, "CoinCanvas");
    auto& coin = layer.Instantiate<FlyingCoin>(coinTemplate);
    coin.StartRoutine(coin.Fly(from.Transform().WorldPosition(), to));
    return coin;
}

Routine FlyingCoin::Fly(Vec2 start, Ref<SceneObject> target) {
    Transform().SetWorldPosition(start);
    animator->SetBool(Macros::ANIMATION_HIDDEN, false);
    co_await Seconds(kAppearTime);

    const auto move = [&](float progress) {
        // Without a target the coin stops where it is, but still lands and is removed.
        if (!target) return;
        Transform().SetWorldPosition(Lerp(start, target->Transform().WorldPosition(), progress));
    };
    co_await Animate(kFlightTime, move);

    // Set before the coin vanishes, so a waiting counter can change its figure at the moment of
    // contact.
    landed = true;
    animator->SetBool(Macros::ANIMATION_HIDDEN, true);
    co_await Seconds(kVanishTime);
    // The parent is the layer from `Launch`, and the coin goes with it.
    Object().Parent()->Destroy();
}

}  // namespace quendale
