#pragma once

#include <boost/json/memory_resource.hpp>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace tirvanel::detail {

// The memory of one parsed document: allocations are carved from fixed-size
// blocks taken from the ordinary heap, and all of it is freed at once.
//
// Why not boost::json::monotonic_resource: it asks for ever larger blocks
// (doubling past tens of megabytes), which the C library maps fresh from the
// system on every read, so every page of a 20 MB bundle's document faults in
// again each time. Fixed 1 MiB blocks are served from memory the allocator
// already holds. Measured on a 20 MB bundle: the full read went from about 4x
// to about 1.75x the time of a bare boost::json::parse.
class BlockArena final : public boost::json::memory_resource {
public:
    static constexpr std::size_t defaultBlockSize = std::size_t{1} << 20;

    explicit BlockArena(std::size_t blockSize = defaultBlockSize) : blockSize_(blockSize) {}
    ~BlockArena() override;
    BlockArena(const BlockArena&) = delete;
    BlockArena& operator=(const BlockArena&) = delete;

    // Forgets everything allocated but keeps the blocks for what comes next,
    // so that parsing a document piece by piece touches the same memory again.
    // Nothing allocated before may be used after.
    void reuse();

private:
    void* do_allocate(std::size_t bytes, std::size_t align) override;
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const boost::json::memory_resource& other) const noexcept override {
        return this == &other;
    }

    void* newBlock(std::size_t bytes);
    void* nextBlock();

    std::size_t blockSize_;
    std::vector<void*> blocks_;  // of blockSize_ each
    std::size_t nextBlock_ = 0;  // the first of blocks_ not carved since the last reuse()
    std::vector<void*> large_;   // requests too large for a block
    char* current_ = nullptr;    // the block being carved
    std::size_t used_ = 0;
};

}  // namespace tirvanel::detail

// Freeing is a no-op, so values in the arena need not walk their children when
// destroyed (only for a storage_ptr made from a BlockArena*).
template <>
struct boost::json::is_deallocate_trivial<tirvanel::detail::BlockArena> : std::true_type {};
