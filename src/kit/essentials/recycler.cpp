/*
 * Keeps used instances in a queue for each template name and hands them out again, oldest first,
 * before making new ones. Queued instances sit under `RecycleBin`, which is made inactive at the
 * start and so hides them without a change to the instances themselves. A routine trims queues
 * that have grown past their limit.
 */
#include "kit/essentials/recycler.h"

#include <algorithm>

namespace quendale {
namespace {

constexpr int kMostTrimmedAtOnce = 10;

// Remembers an instance's template, whatever the instance is called later.
struct Origin : Component {
    std::string key;
};

SceneObject& Instantiate(const ObjectTemplate& recipe, SceneObject& parent) {
    SceneObject& instance = parent.Instantiate(recipe);
    instance.Add<Origin>().key = recipe.name;
    return instance;
}

}  // namespace

SceneObject& Recycler::Create(const ObjectTemplate& recipe, SceneObject& parent) {
    const auto found = bin.find(recipe.name);
    // Instances destroyed while they waited leave null entries, which must go before the front is
    // dereferenced.
    if (found != bin.end()) std::erase(found->second.queue, nullptr);
    if (found == bin.end() || found->second.queue.empty()) return Instantiate(recipe, parent);

    SceneObject& instance = *found->second.queue.front();
    found->second.queue.pop_front();
    instance.SetParent(parent);
    return instance;
}

void Recycler::Recycle(SceneObject& instance) {
    const Origin* origin = instance.Get<Origin>();
    // An object made elsewhere has no `Origin` and is filed under its own name, so `Create` may
    // hand it out for a template of that name.
    const std::string& key = origin ? origin->key : instance.Name();
    if (!bin.contains(key)) InitializeQueue(key, DefaultMaxObjects);
    // Sitting under the bin means being queued already, so a second call adds no duplicate. The
    // check must come before the move.
    if (instance.Parent() != RecycleBin.Get()) bin[key].queue.emplace_back(instance);
    instance.SetParent(*RecycleBin);
}

void Recycler::InitializeQueue(const std::string& key, int maximum) {
    // Changes the limit alone; instances already queued under the key stay.
    bin[key].maxObjects = maximum;
}

void Recycler::InitializeQueue(const ObjectTemplate& recipe, int maximum, int prewarmCount) {
    InitializeQueue(recipe.name, maximum);
    // Made outside the bin, since `Recycle` would not queue an instance it found there. A maximum
    // of 5 with a prewarm of 8 makes 5.
    for (int i = 0; i < std::min(maximum, prewarmCount); ++i) Recycle(Instantiate(recipe, Object()));
}

void Recycler::OnStart() {
    RecycleBin->SetActive(false);
    if (CleanupDelay > 0) StartRoutine(CleanUp());
}

Routine Recycler::CleanUp() {
    while (true) {
        co_await Seconds(CleanupDelay);
        for (auto& [key, each] : bin) {
            // A limit of zero or less means that the queue is never trimmed.
            if (each.maxObjects <= 0) continue;
            std::erase(each.queue, nullptr);
            // Spreads the destruction over several rounds: 35 queued with a limit of 20 become 25,
            // then 20.
            for (int i = 0; i < kMostTrimmedAtOnce && std::ssize(each.queue) > each.maxObjects; ++i) {
                each.queue.front()->Destroy();
                each.queue.pop_front();
            }
        }
    }
}

}  // namespace quendale
