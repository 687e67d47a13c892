#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

/// A growable list for scratch work that is cleared and refilled all the time. The arrays that it
/// outgrows go to a pool shared by all lists of its element type. For the main thread only.
template <class T>
class PooledList {
public:
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    int Size() const { return size; }
    int Capacity() const { return static_cast<int>(buffer.size()); }
    T& operator[](int index) { return buffer[index]; }
    auto begin() { return buffer.begin(); }
    auto end() { return buffer.begin() + size; }

    /// Keeps the array, for the next filling.
    void Clear() { size = 0; }
    /// Gives the array to the pool.
    void Release() {
        size = 0;
        RecycleBuffer(std::exchange(buffer, {}));
    }

    void Add(T item) { Insert(size, std::move(item)); }
    /// An index outside the list appends.
    void Insert(int index, T item) {
        if (size == Capacity()) AllocateMore(size + 1);
        buffer[size++] = std::move(item);
        if (index >= 0 && index < size) std::rotate(begin() + index, end() - 1, end());
    }
    void AddRange(std::span<const T> collection) { InsertRange(size, collection); }
    void InsertRange(int index, std::span<const T> collection) {
        if (index < 0 || index > size) throw std::out_of_range("PooledList::InsertRange");
        const int count = static_cast<int>(collection.size());
        if (size + count > Capacity()) AllocateMore(size + count);
        std::ranges::copy(collection, end());
        size += count;
        std::rotate(begin() + index, end() - count, end());
    }

    int IndexOf(const T& item) {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) { return IndexOf(item) >= 0; }
    bool Remove(const T& item) { return RemoveAt(IndexOf(item)); }
    bool RemoveAt(int index) {
        if (index < 0 || index >= size) return false;
        std::rotate(begin() + index, begin() + index + 1, end());
        Pop();
        return true;
    }
    /// An empty value when the list is empty.
    T Pop() { return size > 0 ? std::exchange(buffer[--size], T{}) : T{}; }

    /// Equal elements keep their order.
    void Sort(const CompareFunc& comparer) {
        std::stable_sort(begin(), end(),
                         [&](const T& a, const T& b) { return comparer(b, a) > 0; });
    }
    std::vector<T> ToArray() { return {begin(), end()}; }

private:
    using Buffer = std::vector<T>;

    static constexpr int kLeastLength = 32;

    /// The spare arrays by length.
    static std::multimap<int, Buffer>& Pool() {
        static std::multimap<int, Buffer> pool;
        return pool;
    }

    static void RecycleBuffer(Buffer dirtyBuffer) {
        const int length = static_cast<int>(dirtyBuffer.size());
        if (length > 0) Pool().emplace(length, std::move(dirtyBuffer));
    }

    /// Doubles, or for a large demand jumps to about twice that, in steps of 64.
    void AllocateMore(int min) {
        const int doubled = std::max(2 * Capacity(), kLeastLength);
        const int length = doubled >= min ? doubled : 2 * min / 64 * 64;
        const auto spare = Pool().lower_bound(length);
        Buffer larger =
            spare == Pool().end() ? Buffer(length) : std::move(Pool().extract(spare).mapped());
        std::move(begin(), end(), larger.begin());
        RecycleBuffer(std::exchange(buffer, std::move(larger)));
    }

    Buffer buffer;
    int size = 0;
};
