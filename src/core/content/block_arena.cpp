#include "core/content/block_arena.h"

#include <new>

namespace tirvanel::detail {

BlockArena::~BlockArena() {
    reuse();
    for (void* block : blocks_) {
        ::operator delete(block);
    }
}

void BlockArena::reuse() {
    for (void* block : large_) {
        ::operator delete(block);
    }
    large_.clear();
    nextBlock_ = 0;
    current_ = nullptr;
    used_ = 0;
}

void* BlockArena::newBlock(std::size_t bytes) {
    large_.reserve(large_.size() + 1);  // so that push_back cannot throw after the allocation
    void* block = ::operator new(bytes);
    large_.push_back(block);
    return block;
}

void* BlockArena::nextBlock() {
    if (nextBlock_ < blocks_.size()) {
        return blocks_[nextBlock_++];
    }
    blocks_.reserve(blocks_.size() + 1);
    void* block = ::operator new(blockSize_);
    blocks_.push_back(block);
    nextBlock_ = blocks_.size();
    return block;
}

void* BlockArena::do_allocate(std::size_t bytes, std::size_t align) {
    // ::operator new aligns to alignof(std::max_align_t); nothing asks for more.
    if (align > alignof(std::max_align_t)) {
        throw std::bad_alloc();
    }
    if (bytes > blockSize_ / 4) {
        return newBlock(bytes);  // a large request gets its own block; the current one stays
    }
    std::size_t offset = (used_ + align - 1) & ~(align - 1);
    if (current_ == nullptr || offset + bytes > blockSize_) {
        current_ = static_cast<char*>(nextBlock());
        offset = 0;
    }
    used_ = offset + bytes;
    return current_ + offset;
}

}  // namespace tirvanel::detail
