#pragma once
// Memory for the rows of one table load, cut from large blocks: a load makes thousands of rows of
// one size in a row, and a general allocation and release each would cost more than reading the
// row's cells. A block goes back once the last row in it is gone, so a row kept past a reload
// keeps its own block alive and no other. Blocks start small and double: most tables hold a few
// rows, and a large first block would sit mostly empty for as long as the table is loaded.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

class RowBlocks {
 public:
  // For std::allocate_shared: the row and its share count come from the blocks. Only allocate
  // needs the RowBlocks, and it runs during the load; deallocate finds the block by itself.
  template <class T>
  class Allocator {
   public:
    using value_type = T;
    explicit Allocator(RowBlocks& blocks) : blocks_(&blocks) {}
    template <class U>
    Allocator(const Allocator<U>& other) : blocks_(other.blocks_) {}

    T* allocate(std::size_t n) { return static_cast<T*>(blocks_->Take(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t) { Release(p); }

    template <class U>
    bool operator==(const Allocator<U>& o) const {
      return blocks_ == o.blocks_;
    }

   private:
    template <class U>
    friend class Allocator;
    RowBlocks* blocks_;
  };

  RowBlocks() = default;
  RowBlocks(const RowBlocks&) = delete;
  RowBlocks& operator=(const RowBlocks&) = delete;
  ~RowBlocks() {
    if (current_ != nullptr) current_->Drop();
  }
  // The bytes of every block this load took, the rows' and the unused rest of each.
  std::size_t BlockBytes() const { return blockBytes_; }

 private:
  struct Block {
    std::atomic<std::size_t> holders{1};  // the RowBlocks while it is the current block, and each piece
    std::byte* next = nullptr;
    std::byte* end = nullptr;

    void Drop() {
      if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        this->~Block();
        ::operator delete(static_cast<void*>(this));
      }
    }
  };
  static constexpr std::size_t kFirstBlockBytes = 4 * 1024 - 64;
  static constexpr std::size_t kBlockBytes = 64 * 1024 - 64;  // below the allocator's threshold for mapping pages
  static constexpr std::size_t kHeader = sizeof(Block*);       // each piece starts with its block

  // A piece of `size` bytes aligned to `align`, its block held once more for it.
  void* Take(std::size_t size, std::size_t align) {
    if (align < alignof(Block*)) align = alignof(Block*);
    std::byte* at = current_ != nullptr ? Place(current_->next, align) : nullptr;
    if (current_ == nullptr || at + size > current_->end) {
      NewBlock(size + align + kHeader);
      at = Place(current_->next, align);
    }
    current_->next = at + size;
    current_->holders.fetch_add(1, std::memory_order_relaxed);
    *reinterpret_cast<Block**>(at - kHeader) = current_;
    return at;
  }
  // The first address past a header that is aligned to `align`.
  static std::byte* Place(std::byte* from, std::size_t align) {
    const auto raw = reinterpret_cast<std::uintptr_t>(from) + kHeader;
    return reinterpret_cast<std::byte*>((raw + align - 1) / align * align);
  }
  static void Release(void* p) { (*reinterpret_cast<Block**>(static_cast<std::byte*>(p) - kHeader))->Drop(); }
  void NewBlock(std::size_t atLeast) {
    const std::size_t bytes = sizeof(Block) + (atLeast > nextBlockBytes_ ? atLeast : nextBlockBytes_);
    // 4 KB, 8 KB, ... 64 KB, each 64 bytes short of it.
    const std::size_t doubled = (nextBlockBytes_ + 64) * 2 - 64;
    nextBlockBytes_ = doubled < kBlockBytes ? doubled : kBlockBytes;
    auto* b = new (::operator new(bytes)) Block();
    b->next = reinterpret_cast<std::byte*>(b + 1);
    b->end = reinterpret_cast<std::byte*>(b) + bytes;
    if (current_ != nullptr) current_->Drop();
    current_ = b;
    blockBytes_ += bytes;
  }

  Block* current_ = nullptr;
  std::size_t nextBlockBytes_ = kFirstBlockBytes;
  std::size_t blockBytes_ = 0;
};
