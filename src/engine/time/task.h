#pragma once

#include <memory>

namespace hamletry {

/// Names a delayed call, a repeating call or a routine. Dropping it does not stop the work.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<bool> pending) : pending(std::move(pending)) {}

    bool IsPending() const {
        const auto flag = pending.lock();
        return flag && *flag;
    }
    void Cancel() const {
        if (const auto flag = pending.lock()) *flag = false;
    }

private:
    std::weak_ptr<bool> pending;
};

}  // namespace hamletry
