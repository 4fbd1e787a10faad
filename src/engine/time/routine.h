#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace hamletry {

/// `co_await NextFrame{}` resumes a routine in the next frame.
struct NextFrame {};
/// `co_await Seconds{0.5f}` resumes a routine once that much game time has passed, in the next frame at the earliest.
struct Seconds {
    float value = 0;
};

/// Work spread over frames: a coroutine that is run by `Component::StartRoutine`. It can wait for `NextFrame`, for
/// `Seconds` and for another routine. It outlives the call that made it, so it takes its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        float wait = 0;
        Routine* inner = nullptr;  ///< The routine that this one is waiting for.
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
        std::suspend_always await_transform(Seconds seconds) {
            wait = seconds.value;
            return {};
        }
        std::suspend_always await_transform(Routine&& other) {
            inner = &other;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs up to the next wait. False when the routine has ended.
    bool Resume();
    /// How long the routine asked to wait.
    float Wait() const { return handle.promise().wait; }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace hamletry
