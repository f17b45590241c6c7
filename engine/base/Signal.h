#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Object.h"

namespace eng {

// What a subscription remembers of its owner: a handle and the life of the owner's tree when it
// subscribed. It stops being live when the owner is destroyed or its tree goes back to a pool.
class OwnerStamp {
public:
    OwnerStamp() = default;
    explicit OwnerStamp(const Object* owner)
        : ref_(const_cast<Object*>(owner)), life_(owner ? owner->Life() : 0u) {}

    bool Live() const {
        if (life_ == 0) return false;
        const Object* o = ref_.Get();
        return o && o->Life() == life_;
    }
    Object* owner() const { return ref_.Get(); }

private:
    Ref<Object> ref_;
    uint32_t life_ = 0;
};

// Multicast event whose every listener has an owner. A listener whose owner is destroyed or
// pooled never fires again and is dropped; adding one without a live owner is refused (and
// logged). Listeners run in the order they were added; one added while the event fires waits for
// the next fire, one removed while it fires is not called again.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint32_t;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    // The id to remove it by; 0 (refused) without a live owner or a callback.
    Id Add(const Object* owner, Listener fn) {
        OwnerStamp stamp(owner);
        if (!stamp.Live() || !fn) {
            Log::Error(!fn ? "listener without a callback refused" : "listener without a live owner refused");
            return 0;
        }
        entries_.push_back({++lastId_, stamp, std::move(fn)});
        return lastId_;
    }
    template <class T>
    Id Add(const Ref<T>& owner, Listener fn) {
        return Add(static_cast<const Object*>(owner.Get()), std::move(fn));
    }
    void Remove(Id id) {
        if (id == 0) return;
        for (auto& e : entries_)
            if (e.id == id) e.fn = nullptr;
        if (depth_ == 0)
            Compact();
        else
            pendingCompact_ = true;
    }
    void Clear() {
        for (auto& e : entries_) e.fn = nullptr;
        if (depth_ == 0)
            Compact();
        else
            pendingCompact_ = true;
    }
    // Listeners that would fire now (live owners only).
    size_t Count() const {
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                 [](const Entry& e) { return e.fn && e.owner.Live(); }));
    }
    bool Empty() const { return Count() == 0; }

    void Fire(Args... args) {
        if (entries_.empty()) return;
        ++depth_;
        bool dropped = false;
        const size_t n = entries_.size();  // later additions wait for the next fire
        for (size_t i = 0; i < n; ++i) {
            if (!entries_[i].fn) continue;
            if (!entries_[i].owner.Live()) {
                entries_[i].fn = nullptr;
                dropped = true;
                continue;
            }
            Listener fn = entries_[i].fn;  // the listener may remove itself or add others
            fn(args...);
        }
        if (--depth_ == 0 && (dropped || pendingCompact_)) Compact();
    }

private:
    struct Entry {
        Id id;
        OwnerStamp owner;
        Listener fn;
    };
    void Compact() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.fn; }),
                       entries_.end());
        pendingCompact_ = false;
    }
    std::vector<Entry> entries_;
    Id lastId_ = 0;
    int depth_ = 0;
    bool pendingCompact_ = false;
};

}  // namespace eng
