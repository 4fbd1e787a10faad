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
    ~Event() {
        shared->alive = false;
        // A handler that destroyed its event is still running.
        if (raises > 0) shared->orphans = std::move(entries);
    }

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
        // A handler may subscribe, which waits for the next raise, or destroy the event itself. The list is only
        // swept while no raise runs, so an index keeps its entry.
        const std::shared_ptr<Shared> held = shared;
        ++raises;
        const struct Done {
            const Event& event;
            const Shared& shared;
            ~Done() {
                if (shared.alive && --event.raises == 0 && event.sweepDue) event.Sweep();
            }
        } done{*this, *held};
        std::size_t passed = 0;
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            const Entry& entry = *entries[i];
            if (!entry.IsLive()) {
                ++passed;
                continue;
            }
            entry.handler(args...);
            if (!held->alive) return;
        }
        // Handlers that were left behind, by a scene that has closed for one, would otherwise be passed over at every
        // raise until the list next fills up.
        if (passed > entries.size() / 2) sweepDue = true;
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
        if (entries.size() == entries.capacity()) {
            if (raises == 0)
                Sweep();
            else
                sweepDue = true;
        }
        const auto& entry = entries.emplace_back(new Entry{std::move(handler), owner, owner != nullptr});
        return {entry, &entry->subscribed};
    }

    /// Outlives the event for as long as a raise runs.
    struct Shared {
        bool alive = true;
        Entries orphans;
    };

    void Sweep() const {
        std::erase_if(entries, [](auto& entry) { return !entry->IsLive(); });
        sweepDue = false;
    }

    mutable Entries entries;
    mutable int raises = 0;
    mutable bool sweepDue = false;
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace hamletry
