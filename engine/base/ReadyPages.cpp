#include "engine/base/ReadyPages.h"

#include <SDL_stdinc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace eng {

#if defined(__linux__)

namespace {

// Blocks made ready and not yet taken stay within this (the first frame's art at 1920x1080 is
// some 60 MB).
constexpr size_t kMostWaiting = 256u << 20;

struct Block {
    void* base;
    size_t length;  // of the mapping
    size_t want;    // taken by an allocation of want .. want + kReadySlack bytes
};

struct Pool {
    std::mutex mutex;
    std::vector<Block> waiting;
    std::unordered_map<void*, size_t> taken;  // handed out: the block's base and length
    size_t waitingBytes = 0;
    std::atomic<size_t> waitingCount{0}, takenCount{0};
    std::atomic<bool> installed{false};
};

Pool& ThePool() {
    static Pool* pool = new Pool;  // never destroyed: SDL may free blocks at exit
    return *pool;
}

size_t PageSize() {
    static const size_t page = [] {
        long n = sysconf(_SC_PAGESIZE);
        return n > 0 ? static_cast<size_t>(n) : size_t{4096};
    }();
    return page;
}

// A waiting block for n bytes, taken out of the waiting list; null when there is none.
void* Take(size_t n) {
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    size_t best = pool.waiting.size();
    for (size_t i = 0; i < pool.waiting.size(); ++i) {
        const Block& b = pool.waiting[i];
        if (n >= b.want && n <= b.want + kReadySlack && n <= b.length &&
            (best == pool.waiting.size() || b.length < pool.waiting[best].length))
            best = i;
    }
    if (best == pool.waiting.size()) return nullptr;
    Block b = pool.waiting[best];
    pool.waiting[best] = pool.waiting.back();
    pool.waiting.pop_back();
    pool.waitingBytes -= b.length;
    pool.waitingCount.store(pool.waiting.size(), std::memory_order_relaxed);
    pool.taken.emplace(b.base, b.length);
    pool.takenCount.store(pool.taken.size(), std::memory_order_relaxed);
    return b.base;
}

// The length of a block handed out, or 0 when p is not one; forget: it is no longer handed out.
size_t TakenLength(void* p, bool forget) {
    Pool& pool = ThePool();
    if (pool.takenCount.load(std::memory_order_relaxed) == 0 ||
        (reinterpret_cast<uintptr_t>(p) & (PageSize() - 1)) != 0)
        return 0;
    std::lock_guard<std::mutex> lock(pool.mutex);
    auto it = pool.taken.find(p);
    if (it == pool.taken.end()) return 0;
    const size_t length = it->second;
    if (forget) {
        pool.taken.erase(it);
        pool.takenCount.store(pool.taken.size(), std::memory_order_relaxed);
    }
    return length;
}

void* SDLCALL Malloc(size_t n) {
    if (n >= kReadyMinBytes && ThePool().waitingCount.load(std::memory_order_relaxed) > 0)
        if (void* p = Take(n)) return p;
    return std::malloc(n);
}

void* SDLCALL Calloc(size_t count, size_t size) {
    size_t n = 0;
    if (!__builtin_mul_overflow(count, size, &n) && n >= kReadyMinBytes &&
        ThePool().waitingCount.load(std::memory_order_relaxed) > 0)
        if (void* p = Take(n)) return p;  // fresh anonymous pages: zero
    return std::calloc(count, size);
}

void SDLCALL Free(void* p) {
    if (!p) return;
    if (size_t length = TakenLength(p, true)) {
        munmap(p, length);
        return;
    }
    std::free(p);
}

void* SDLCALL Realloc(void* p, size_t n) {
    if (!p) return Malloc(n);
    size_t length = TakenLength(p, false);
    if (!length) return std::realloc(p, n);
    if (n == 0) {
        Free(p);
        return nullptr;
    }
    void* q = Malloc(n);
    if (!q) return nullptr;
    std::memcpy(q, p, n < length ? n : length);
    Free(p);
    return q;
}

}  // namespace

bool InstallReadyPages() {
    Pool& pool = ThePool();
    if (pool.installed) return true;
    if (SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free) != 0) return false;
    pool.installed = true;
    return true;
}

bool ReadyPagesInstalled() { return ThePool().installed; }

void ReadyPages(size_t bytes) {
    Pool& pool = ThePool();
    if (!pool.installed || bytes < kReadyMinBytes) return;
    const size_t page = PageSize();
    const size_t length = (bytes + kReadySlack + page - 1) / page * page;
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        if (pool.waitingBytes + length > kMostWaiting) return;
        pool.waitingBytes += length;  // counted now, so helpers together stay within the limit
    }
    // Every page put in place now, on this thread, by a write to it. Not MAP_POPULATE: that holds
    // the process's memory map lock while it fills the whole block, and every other thread's
    // mapping, unmapping or heap growth (the drawing thread's among them) waits behind it; a
    // page fault takes only a lock of its own mapping.
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base != MAP_FAILED)
        for (size_t at = 0; at < length; at += page) static_cast<volatile char*>(base)[at] = 0;
    std::lock_guard<std::mutex> lock(pool.mutex);
    if (base == MAP_FAILED) {
        pool.waitingBytes -= length;
        return;
    }
    pool.waiting.push_back({base, length, bytes});
    pool.waitingCount.store(pool.waiting.size(), std::memory_order_relaxed);
}

void DropReadyPages() {
    Pool& pool = ThePool();
    if (pool.waitingCount.load(std::memory_order_relaxed) == 0) return;
    std::vector<Block> drop;
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        drop.swap(pool.waiting);
        pool.waitingBytes = 0;
        pool.waitingCount.store(0, std::memory_order_relaxed);
    }
    for (const Block& b : drop) munmap(b.base, b.length);
}

size_t ReadyPagesWaiting() { return ThePool().waitingCount.load(std::memory_order_relaxed); }

#else  // elsewhere SDL's memory stays the C library's

bool InstallReadyPages() { return false; }
bool ReadyPagesInstalled() { return false; }
void ReadyPages(size_t) {}
void DropReadyPages() {}
size_t ReadyPagesWaiting() { return 0; }

#endif

}  // namespace eng
