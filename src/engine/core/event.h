#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace hamletry {

/// Keeps a handler subscribed until it is reset or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> subscribed) : subscribed(std::move(subscribed)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        subscribed = std::move(other.subscribed);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (subscribed) *std::exchange(subscribed, nullptr) = false;
    }

private:
    std::shared_ptr<bool> subscribed;
};

/// Calls its handlers in subscription order. It may be raised from within a handler, and never calls a handler that
/// was removed or whose owner is gone. A handler is a method of its owner or any other callable.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribes for as long as both the result and the owner live.
    template <class Owner, class Handler>
    Subscription Subscribe(Owner& owner, Handler handler) {
        return Subscription(Add(&owner, Bind(owner, std::move(handler))));
    }
    /// Subscribes for as long as the result lives.
    Subscription Subscribe(std::function<void(Args...)> handler) {
        return Subscription(Add(nullptr, std::move(handler)));
    }
    /// Subscribes for as long as the owner lives.
    template <class Owner, class Handler>
    void Connect(Owner& owner, Handler handler) {
        Add(&owner, Bind(owner, std::move(handler)));
    }

    void Raise(Args... args) const {
        // A handler may subscribe, or destroy the event itself.
        for (const auto& entry : Entries(entries))
            if (entry->IsLive()) entry->handler(args...);
    }

private:
    struct Entry {
        std::function<void(Args...)> handler;
        Ref<const Referable> owner;
        bool owned = false;
        bool subscribed = true;

        bool IsLive() const { return subscribed && (!owned || owner); }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    template <class Owner, class Handler>
    static std::function<void(Args...)> Bind(Owner& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return [&owner, handler](Args... args) { (owner.*handler)(args...); };
        else
            return handler;
    }

    std::shared_ptr<bool> Add(const Referable* owner, std::function<void(Args...)> handler) {
        if (entries.size() == entries.capacity()) std::erase_if(entries, [](auto& entry) { return !entry->IsLive(); });
        const auto& entry = entries.emplace_back(new Entry{std::move(handler), owner, owner != nullptr});
        return {entry, &entry->subscribed};
    }

    Entries entries;
};

}  // namespace hamletry
