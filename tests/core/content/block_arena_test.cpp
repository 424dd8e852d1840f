/*
 * Checks BlockArena, a memory resource that hands out pieces of larger blocks. The tests look at
 * alignment, at requests larger than a block, and at reuse(), which starts again on the blocks
 * already held. The last test checks the property that Boost.JSON asks for before it skips freeing
 * memory.
 */
#include "core/content/block_arena.h"

#include <gtest/gtest.h>
#include <boost/json/storage_ptr.hpp>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tirvanel::detail {
namespace {

bool alignedTo(const void* p, std::size_t align) {
    return reinterpret_cast<std::uintptr_t>(p) % align == 0;
}

TEST(BlockArenaTest, AlignsAndKeepsAllocationsApart) {
    BlockArena arena(256);
    char* previous = nullptr;
    for (std::size_t i = 1; i < 200; ++i) {
        const std::size_t align = std::size_t{1} << (i % 5);  // 1 to 16
        // Sizes run from 1 to 60 bytes, so the 199 requests overflow a 256-byte block many times
        // and also test the step to a new one.
        auto* p = static_cast<char*>(arena.allocate(i % 60 + 1, align));
        ASSERT_TRUE(alignedTo(p, align));
        std::memset(p, static_cast<int>(i), i % 60 + 1);  // the sanitizers check the bounds
        EXPECT_NE(p, previous);
        previous = p;
    }
}

TEST(BlockArenaTest, LargeRequestsGetTheirOwnBlock) {
    BlockArena arena(1024);
    auto* small = static_cast<char*>(arena.allocate(16, 8));
    auto* large = static_cast<char*>(arena.allocate(10000, 8));
    std::memset(large, 1, 10000);
    auto* next = static_cast<char*>(arena.allocate(16, 8));
    EXPECT_EQ(next, small + 16);  // the current block was not given up
}

TEST(BlockArenaTest, ReuseCarvesTheSameBlocksAgain) {
    BlockArena arena(1024);
    std::vector<void*> before;
    for (int i = 0; i < 5; ++i) {
        before.push_back(arena.allocate(256, 8));  // four fill the first block
    }
    std::memset(arena.allocate(10000, 8), 1, 10000);  // its own block, freed by reuse()
    arena.reuse();
    // The same requests in the same order must give the same addresses, including the fifth, which
    // lies beyond the first 1024 bytes.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(arena.allocate(256, 8), before[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(BlockArenaTest, DeallocationIsTrivial) {
    BlockArena arena;
    // Built from a raw pointer, the storage_ptr does not own the arena, so the arena is declared
    // first and outlives it.
    const boost::json::storage_ptr storage(&arena);
    EXPECT_TRUE(storage.is_deallocate_trivial());
}

}  // namespace
}  // namespace tirvanel::detail
