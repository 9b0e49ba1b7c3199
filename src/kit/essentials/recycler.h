#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/scene_object.h"

namespace quendale {

// Reuses instances of many templates, each in a queue under its template's name, and trims the queues from
// time to time.
class Recycler : public Component {
public:
    // Where the queued instances wait. It is switched off at the start.
    Ref<SceneObject> RecycleBin;
    // Seconds between trims; none when it is not positive.
    float CleanupDelay = 10;
    int DefaultMaxObjects = 10;

    // The instance that has waited longest, or a new one.
    SceneObject& Create(const ObjectTemplate& recipe, SceneObject& parent);
    void Recycle(SceneObject& instance);

    // A queue whose maximum is not positive is never trimmed.
    void InitializeQueue(const std::string& key, int maximum);
    void InitializeQueue(const ObjectTemplate& recipe, int maximum, int prewarmCount);

private:
    struct RecycleQueue {
        std::deque<Ref<SceneObject>> queue;
        int maxObjects = 0;
    };

    void OnStart() override;
    Routine CleanUp();

    std::map<std::string, RecycleQueue> bin;
};

}  // namespace quendale
