// The program's blocks of many megabytes (a long list of points and its columns) are laid in
// the memory's large pages. Touching a fresh small page costs a fault, some ten microseconds on
// a virtual machine, and a million points fill tens of thousands of them; a large page is two
// megabytes, so the same list costs a few dozen. Other blocks come from malloc as usual, and
// every block goes back through free, which takes both kinds.

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Blocks from this size on are laid in large pages: long enough that the rounding to whole large
// pages adds little.
constexpr std::size_t kLarge = std::size_t{4} << 20;

void* block(std::size_t size) {
    if (size < kLarge) return std::malloc(size == 0 ? 1 : size);
    const std::size_t rounded = (size + kLargePage - 1) / kLargePage * kLargePage;
    void* p = std::aligned_alloc(kLargePage, rounded);
    // Only a wish: without large pages the block is as good.
    if (p != nullptr) ::madvise(p, rounded, MADV_HUGEPAGE);
    return p;
}

}  // namespace

void* operator new(std::size_t size) {
    for (;;) {
        if (void* p = block(size)) return p;
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}
