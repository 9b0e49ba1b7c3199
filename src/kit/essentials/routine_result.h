#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/component.h"
#include "platform/console.h"

namespace quendale {

// What a started task ends with. Await `routine`, then read `Value()`. Copies share the one outcome.
template <class T>
class RoutineResult {
public:
    RoutineResult(Component& owner, Task<T> task) {
        routine = owner.StartRoutine(Capture(std::move(task), outcome));
    }

    // The default until the task has ended, and for good if it was stopped. Throws what the task threw.
    const T& Value() const {
        if (outcome->e) std::rethrow_exception(outcome->e);
        return outcome->returnVal;
    }

    RoutineHandle routine;

private:
    struct Outcome {
        T returnVal{};
        std::exception_ptr e;
    };

    static Routine Capture(Task<T> task, std::shared_ptr<Outcome> outcome) {
        try {
            outcome->returnVal = co_await task;
        } catch (...) {
            outcome->e = std::current_exception();
            console::Exception("routine with a result", outcome->e);
        }
    }

    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

// Runs a routine that reports values as it goes, and keeps the latest one.
template <class T>
class RoutineWithData {
public:
    using Report = std::function<void(T)>;

    RoutineWithData(Component& owner, const std::function<Routine(Report)>& target) {
        routine = owner.StartRoutine(target([latest = result](T value) { *latest = std::move(value); }));
    }

    const T& Result() const { return *result; }

    RoutineHandle routine;

private:
    std::shared_ptr<T> result = std::make_shared<T>();
};

}  // namespace quendale
