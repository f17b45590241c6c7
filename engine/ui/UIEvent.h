#pragma once
#include <functional>
#include <vector>

namespace eng {

// A list of listeners a widget calls (a button's click, a slider's new value).
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Listeners may add or remove listeners; the call goes to those present when it started.
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& fn : copy)
            if (fn) fn(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace eng
