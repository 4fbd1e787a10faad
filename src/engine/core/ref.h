#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>

namespace hamletry {

/// The base of whatever a `Ref` can point to.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { *alive = false; }

protected:
    /// Makes every reference read as none, ahead of the destructor.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A reference that reads as none once its target is gone. Following a reference to nothing throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer)
        : target(pointer), alive(pointer ? static_cast<const Referable*>(pointer)->alive : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) throw std::logic_error("A reference to nothing was followed.");
        return *target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<bool> alive;
};

}  // namespace hamletry
