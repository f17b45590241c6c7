/*
 * Supplies the memory for objects and the generation checks behind weak handles. Small blocks are
 * carved from chunks and recycled through free lists by size class, while the slot table stamps
 * each registered object with a slot and generation that a handle must match to resolve.
 */
#include "engine/base/Object.h"

#include <new>

namespace eng {

namespace detail {

void* BlockPool::Take(std::size_t size) {
    // Rounds up to whole classes: 65 bytes gives k = 2, a 128-byte block. Give repeats this sum,
    // so it must receive the size Take was given.
    const std::size_t k = (size + kClass - 1) / kClass;
    if (k == 0 || k > kClasses) return ::operator new(size);
    Class& c = classes_[k - 1];
    if (c.free) {
        Free* f = c.free;
        c.free = f->next;
        return f;
    }
    const std::size_t bytes = k * kClass;
    if (c.left < bytes) {
        // Never freed: blocks may be given back after the thread's other objects have gone.
        c.next = static_cast<std::byte*>(::operator new (kChunk, std::align_val_t{kClass}));
        c.left = kChunk;
    }
    void* block = c.next;
    c.next += bytes;
    c.left -= bytes;
    return block;
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
    const std::size_t k = (size + kClass - 1) / kClass;
    if (k == 0 || k > kClasses) {
        ::operator delete(block);
        return;
    }
    Class& c = classes_[k - 1];
    // The link is stored inside the freed block itself, so the list needs no memory of its own.
    c.free = new (block) Free{c.free};
}

}  // namespace detail

#if defined(__SANITIZE_ADDRESS__)
// Under the address checker each object is a heap block of its own, so a use after it was
// destroyed is caught.
void* Object::operator new(std::size_t size) { return ::operator new(size); }
void Object::operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
#else
void* Object::operator new(std::size_t size) { return detail::ThreadPool<Object>().Take(size); }
// The virtual destructor makes size that of the most derived type, which leads back to the right
// class.
void Object::operator delete(void* p, std::size_t size) noexcept {
    detail::ThreadPool<Object>().Give(p, size);
}
#endif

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
    // A reused slot keeps the generation Unregister advanced, so handles to its former object
    // don't match.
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
    // Slot and pointer stay; copying the new number into obj lets handles taken from now on
    // resolve.
    ++e.gen;
    obj->gen_ = e.gen;
}

}  // namespace eng
