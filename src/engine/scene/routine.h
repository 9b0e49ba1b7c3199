#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Routines are coroutines that a component starts and the frame resumes:
//
//     Routine Lamp::Blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             Toggle();
//             co_await Seconds(0.4f);
//         }
//     }
//
// They may await the waits below, another `Task` (whose result or exception comes back) or a `RoutineHandle`.
namespace quendale {

class Waiting;

namespace detail {

// One started routine with the chain of tasks it is awaiting.
struct Strand {
    std::coroutine_handle<> outermost;
    std::coroutine_handle<> innermost;
    const std::exception_ptr* error = nullptr;
    const Waiting* wait = nullptr;
    std::uint64_t waitingSinceFrame = 0;
    bool executing = false;
    bool over = false;

    void Resume();
    void Stop();
};

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    Strand* strand = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct ResultPromise : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(result.value()); }

    std::optional<T> result;
};

template <>
struct ResultPromise<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

// A routine that ends with a `T`. It does nothing until it is started or awaited.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ResultPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        coroutine.promise().strand = caller.promise().strand;
        coroutine.promise().caller = caller;
        return coroutine;
    }
    T await_resume() {
        if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
        return coroutine.promise().Take();
    }

private:
    friend class Scheduler;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

using Routine = Task<void>;

// Something a routine can wait for. The frame asks `Over` once, from the frame after the wait began.
class Waiting {
public:
    enum class Phase { Frame, EndOfFrame };

    virtual ~Waiting() = default;
    virtual bool Over() const { return true; }
    virtual Phase ResumesIn() const { return Phase::Frame; }
    // The game time at which a wait on the clock is over.
    virtual std::optional<double> Due() const { return std::nullopt; }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        Begin(*routine.promise().strand, routine);
    }
    void await_resume() const {}

private:
    void Begin(detail::Strand& strand, std::coroutine_handle<> routine) const;
};

class NextFrame final : public Waiting {};

// Resumes in this very frame, after layout and before drawing.
class EndOfFrame final : public Waiting {
public:
    Phase ResumesIn() const override { return Phase::EndOfFrame; }
};

// Waits in game time.
class Seconds final : public Waiting {
public:
    explicit Seconds(double seconds);
    bool Over() const override;
    std::optional<double> Due() const override { return due; }

private:
    double due;
};

// Does not wait at all when the condition already holds.
class Until final : public Waiting {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool Over() const override { return condition(); }
    bool await_ready() const { return Over(); }

private:
    std::function<bool()> condition;
};

// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool Running() const;
    // A routine that stops itself runs on to its next wait and ends there.
    void Stop() const;

    Until operator co_await() const;

private:
    friend class Scheduler;

    explicit RoutineHandle(std::weak_ptr<detail::Strand> strand) : strand(std::move(strand)) {}

    std::weak_ptr<detail::Strand> strand;
};

// Calls `apply` once a frame with a progress that rises from 0, and with exactly 1 when the time is up.
Routine Animate(float seconds, std::function<void(float)> apply);

}  // namespace quendale
