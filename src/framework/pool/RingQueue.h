#pragma once
// A first-in, first-out queue in one block of memory that is reused as it wraps around,
// so that a queue which stays within its reserved room never allocates. It grows
// (doubling) only when pushed while full.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace ObjectPool {

template <typename T>
class RingQueue {
public:
    explicit RingQueue(std::size_t capacity = 0) : slots_(capacity) {}

    bool Empty() const { return size_ == 0; }
    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return slots_.size(); }

    void Push(T value) {
        if (size_ == slots_.size()) Grow();
        slots_[(head_ + size_) % slots_.size()] = std::move(value);
        ++size_;
    }

    T Pop() {
        assert(!Empty() && "RingQueue::Pop on an empty queue: check Empty() first");
        T value = std::move(slots_[head_]);
        slots_[head_] = T{};
        head_ = (head_ + 1) % slots_.size();
        --size_;
        return value;
    }

    // 0 is the oldest.
    const T& operator[](std::size_t index) const {
        assert(index < size_);
        return slots_[(head_ + index) % slots_.size()];
    }

    // Whether any queued value satisfies the test. Walks the one or two runs of slots in
    // memory order, without wrapping each index: it is the pool's duplicate scan.
    template <typename Test>
    bool AnyOf(Test&& test) const {
        const std::size_t firstRun = std::min(size_, slots_.size() - head_);
        for (std::size_t i = head_; i < head_ + firstRun; ++i)
            if (test(slots_[i])) return true;
        for (std::size_t i = 0; i < size_ - firstRun; ++i)
            if (test(slots_[i])) return true;
        return false;
    }

private:
    void Grow() {
        std::vector<T> grown(slots_.empty() ? 1 : slots_.size() * 2);
        for (std::size_t i = 0; i < size_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
        slots_ = std::move(grown);
        head_ = 0;
    }

    std::vector<T> slots_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace ObjectPool
