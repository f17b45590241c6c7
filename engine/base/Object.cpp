#include "engine/base/Object.h"

namespace eng {

void ObjectTable::Register(Object* obj) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.push_back({});
    }
    entries_[slot].ptr = obj;
    obj->table_ = this;
    obj->slot_ = slot;
    obj->gen_ = entries_[slot].gen;
}

void ObjectTable::Unregister(Object* obj) {
    if (obj->table_ != this) return;
    Entry& e = entries_[obj->slot_];
    if (e.ptr != obj) return;
    e.ptr = nullptr;
    ++e.gen;
    free_.push_back(obj->slot_);
    obj->table_ = nullptr;
}

void ObjectTable::Regenerate(Object* obj) {
    if (obj->table_ != this) return;
    Entry& e = entries_[obj->slot_];
    if (e.ptr != obj) return;
    ++e.gen;
    obj->gen_ = e.gen;
}

}  // namespace eng
