#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace eng {

class Object;

namespace detail {
// Memory for many small blocks of few sizes that are made and freed in bulk: blocks by size class
// (64 bytes a class, up to 2 KB; larger ones go to the heap as they are), carved one after
// another from chunks aligned to a cache line, so blocks made one after another sit side by
// side and none straddles more lines than its size needs. A freed block goes on its class's
// free list for the next one of that size. Chunks are never given back. One pool per thread and
// use: see Object's and the routine frames' operator new.
class BlockPool {
public:
    static constexpr std::size_t kClass = 64, kClasses = 32, kChunk = 64 * 1024;

    void* Take(std::size_t size);
    void Give(void* block, std::size_t size) noexcept;

private:
    struct Free {
        Free* next;
    };
    struct Class {
        Free* free = nullptr;
        std::byte* next = nullptr;
        std::size_t left = 0;
    };
    Class classes_[kClasses];
};

// The calling thread's pool for one use (Use is a tag type). Never destroyed: a block may be
// given back after the thread's other statics have gone (a World kept in a static).
template <class Use>
BlockPool& ThreadPool() {
    alignas(BlockPool) static thread_local unsigned char storage[sizeof(BlockPool)];
    static thread_local BlockPool* pool = new (storage) BlockPool();
    return *pool;
}
}  // namespace detail

// Slot table of one World: maps (slot, generation) to a live object. A slot's generation moves on
// when its object is destroyed or handed back to a pool, so old handles read empty.
class ObjectTable {
public:
    void Register(Object* obj);
    void Unregister(Object* obj);
    // Gives obj a new generation in place: handles taken before read empty from now on.
    void Regenerate(Object* obj);
    Object* Resolve(uint32_t slot, uint32_t gen) const {
        return slot < entries_.size() && entries_[slot].gen == gen ? entries_[slot].ptr : nullptr;
    }
    size_t LiveCount() const { return entries_.size() - free_.size(); }

private:
    struct Entry {
        Object* ptr = nullptr;
        uint32_t gen = 1;
    };
    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
};

// Base of everything a Ref can point at: game objects and their components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return gen_; }
    ObjectTable* Table() const { return table_; }
    // Life counter of the object tree this belongs to: moves on when the tree goes back to a
    // pool; 0 once it is destroyed (from the Destroy call on). Subscriptions remember it, so
    // what a tree subscribed to ends with its life while handles to its own parts stay valid.
    virtual uint32_t Life() const { return table_ ? 1u : 0u; }

    // Objects and components come from a per-thread BlockPool (plain heap blocks under the
    // address checker): the objects of a scene made in order sit side by side, so the frame's
    // passes over behaviours and their transforms read memory in runs.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

private:
    friend class ObjectTable;
    ObjectTable* table_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

// Weak handle: reads empty once its object is destroyed or has gone back to the pool.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {  // NOLINT: implicit on purpose, fields are assigned from raw pointers
        if (p) {
            const Object* o = p;
            table_ = o->Table();
            slot_ = o->Slot();
            gen_ = o->Generation();
        }
    }
    // Upcasts only; a downcast goes through As<U>(), which checks the type.
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // Checked cast: empty when the object is gone or is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    T* Get() const {
        if (!table_) return nullptr;
        return static_cast<T*>(table_->Resolve(slot_, gen_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() { table_ = nullptr; }

    bool operator==(const Ref& o) const { return table_ == o.table_ && slot_ == o.slot_ && gen_ == o.gen_; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    ObjectTable* table_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

// Drops every entry of a list of handles whose object is gone, keeping order.
template <class T>
void PruneDead(std::vector<Ref<T>>& list) {
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[out++] = list[i];
    list.resize(out);
}

}  // namespace eng
