/*
 * Drives tweens from one callback per frame. Starting one reads the present value, ends the
 * object's tweens whose channels overlap and adds a shared record; the runner then advances the
 * records and posts itself again while some remain. A record whose object is null is over.
 * Stopping, replacing, finishing and failing all work by setting that, so the list is pruned in a
 * single place.
 */
#include "engine/motion/tween.h"

#include <cmath>
#include <vector>

#include "engine/scene/world.h"

namespace quendale {

struct detail::RunningTween {
    // Absent once the tween is over.
    Ref<SceneObject> object;
    // One bit for each value that it writes.
    unsigned channels = 0;
    std::function<void(float)> apply;
    TweenOptions options;
    double elapsed = 0;
};

namespace {

using detail::RunningTween;

constexpr unsigned kColorChannel = 1u << 31;
constexpr unsigned kAllChannels = ~0u;

// Scale covers both axes, so a tween of Scale and one of ScaleX replace each other.
constexpr unsigned ChannelsOf(Property property) {
    if (property == Property::Scale) return ChannelsOf(Property::ScaleX) | ChannelsOf(Property::ScaleY);
    return 1u << static_cast<unsigned>(property);
}

void Advance(RunningTween& tween) {
    const TweenOptions& options = tween.options;
    tween.elapsed += Time().delta;
    // Nothing is written during the delay, though the start value was read when the tween was
    // made.
    if (!tween.object || tween.elapsed < options.delay) return;

    const double played = options.duration > 0 ? (tween.elapsed - options.delay) / options.duration : 0;
    const bool endless = options.plays == TweenOptions::kForever;
    if (options.duration > 0 && (endless || played < options.plays)) {
        // With ping-pong, 1.6 plays leave a phase of 1.6, which folds back to 0.4.
        const auto phase = static_cast<float>(std::fmod(played, options.pingPong ? 2 : 1));
        return tween.apply(Eased(options.ease, PingPong(phase, 1)));
    }

    // Two ping-pong plays end at the start value, three at the target.
    tween.apply(options.pingPong && options.plays % 2 == 0 ? 0 : 1);
    // Cleared before the callback, so that it finds the tween over and may start another. If apply
    // has stopped the tween, the exchange gives null and the callback is left out.
    if (std::exchange(tween.object, nullptr) && options.onComplete) options.onComplete();
}

// The world's tweens. It asks for the next frame only while there are any.
class TweenRunner : public Tracked {
public:
    TweenHandle Start(SceneObject& object, unsigned channels, std::function<void(float)> apply,
                      TweenOptions options) {
        Stop(object, channels);
        RequestFrame();
        return TweenHandle(tweens.emplace_back(std::make_shared<RunningTween>(
            RunningTween{object, channels, std::move(apply), std::move(options)})));
    }

    void Stop(const SceneObject& object, unsigned channels) {
        for (const auto& tween : tweens) {
            if (tween->object.Get() == &object && (tween->channels & channels) != 0) tween->object = nullptr;
        }
    }

private:
    void RequestFrame() {
        if (!std::exchange(frameRequested, true)) World::Current().Post(*this, [this] { RunFrame(); });
    }

    void RunFrame() {
        frameRequested = false;
        // A copy, as a callback may start tweens and so grow the list; those first advance in the
        // next frame. One that is stopped meanwhile is skipped by the check in Advance.
        for (const auto& tween : std::vector(tweens)) {
            // A tween that fails is ended, or it could fail again each frame.
            if (!console::Guard("tween", [&] { Advance(*tween); })) tween->object = nullptr;
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->object; });
        if (!tweens.empty()) RequestFrame();
    }

    std::vector<std::shared_ptr<RunningTween>> tweens;
    bool frameRequested = false;
};

const WorldLocal<TweenRunner> runner;

// Rounding must not keep a finished tween from its exact target.
template <class T>
T Reach(const T& from, const T& to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

TweenHandle TweenPair(SceneObject& object, Property x, Property y, Vec2 to, TweenOptions options) {
    const Vec2 from{GetProperty(object, x), GetProperty(object, y)};
    // The plain reference relies on Advance, which applies a tween only while its object is there.
    const auto apply = [&object, x, y, from, to](float progress) {
        SetProperty(object, x, Reach(from.x, to.x, progress));
        SetProperty(object, y, Reach(from.y, to.y, progress));
    };
    return runner->Start(object, ChannelsOf(x) | ChannelsOf(y), apply, std::move(options));
}

}  // namespace

bool TweenHandle::Running() const {
    const auto running = tween.lock();
    return running && running->object;
}

void TweenHandle::Stop() const {
    if (const auto running = tween.lock()) running->object = nullptr;
}

TweenHandle Tween(SceneObject& object, Property property, float to, TweenOptions options) {
    const auto apply = [&object, property, from = GetProperty(object, property), to](float progress) {
        SetProperty(object, property, Reach(from, to, progress));
    };
    return runner->Start(object, ChannelsOf(property), apply, std::move(options));
}

TweenHandle Tween(SceneObject& object, Property property, float from, float to, TweenOptions options) {
    // Written first, as the call below reads its start value from the object.
    SetProperty(object, property, from);
    return Tween(object, property, to, std::move(options));
}

TweenHandle TweenPosition(SceneObject& object, Vec2 to, TweenOptions options) {
    return TweenPair(object, Property::PositionX, Property::PositionY, to, std::move(options));
}

TweenHandle TweenColor(Graphic& graphic, Color to, TweenOptions options) {
    // The graphic may go while its object stays, so it is watched on its own.
    const auto apply = [target = Ref(graphic), from = graphic.GetColor(), to](float progress) {
        if (target) target->SetColor(Reach(from, to, progress));
    };
    return runner->Start(graphic.Object(), kColorChannel, apply, std::move(options));
}

void StopTweens(const SceneObject& object) {
    runner->Stop(object, kAllChannels);
}

}  // namespace quendale
