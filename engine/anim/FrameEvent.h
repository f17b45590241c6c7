#pragma once
#include <algorithm>
#include <functional>
#include <vector>

namespace eng {

class ClipPlayer;

// Multicast "frame entered" event of a clip player. Listeners run in the order they were
// added; one added while the event fires waits for the next frame, one removed while it fires
// is not called again.
class FrameEvent {
public:
    using Listener = std::function<void(ClipPlayer&)>;
    using Id = unsigned;

    Id Add(Listener fn) {
        entries_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void Remove(Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.fn = nullptr;
        if (depth_ == 0) Compact();
    }
    void Clear() {
        for (auto& e : entries_) e.fn = nullptr;
        if (depth_ == 0) Compact();
    }
    size_t Count() const {
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.fn != nullptr; }));
    }
    void Fire(ClipPlayer& clip) {
        ++depth_;
        const size_t n = entries_.size();  // later additions wait for the next fire
        for (size_t i = 0; i < n; ++i) {
            if (!entries_[i].fn) continue;
            Listener fn = entries_[i].fn;  // the listener may remove itself
            fn(clip);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Entry {
        Id id;
        Listener fn;
    };
    void Compact() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.fn; }),
                       entries_.end());
    }
    std::vector<Entry> entries_;
    Id lastId_ = 0;
    int depth_ = 0;
};

}  // namespace eng
