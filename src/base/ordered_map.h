#pragma once

#include <algorithm>
#include <initializer_list>
#include <ranges>
#include <unordered_map>
#include <utility>
#include <vector>

/// A hash map that is walked in the order its keys were added, so that saves and seeded draws come
/// out alike everywhere. As with a vector, adding or removing moves the entries.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) Add(key, value);
    }

    /// The value of the key, added as a default value when missing.
    V& operator[](const K& key) {
        const auto [place, added] = places.try_emplace(key, entries.size());
        if (added) entries.emplace_back(key, V{});
        return entries[place->second].second;
    }

    /// False, changing nothing, when the key is already there.
    bool Add(const K& key, V value) {
        if (!places.try_emplace(key, entries.size()).second) return false;
        entries.emplace_back(key, std::move(value));
        return true;
    }

    bool Remove(const K& key) {
        const auto place = places.find(key);
        if (place == places.end()) return false;
        const size_t index = place->second;
        places.erase(place);
        entries.erase(entries.begin() + index);
        for (auto& later : places) later.second -= later.second > index;
        return true;
    }

    void Clear() {
        entries.clear();
        places.clear();
    }

    /// Null when the key is missing.
    const V* Find(const K& key) const {
        const auto place = places.find(key);
        return place == places.end() ? nullptr : &entries[place->second].second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// A copy of the value, or the fallback when the key is missing.
    V Get(const K& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    bool ContainsKey(const K& key) const { return places.contains(key); }
    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }

    /// Snapshots, which stay safe to walk while the map changes.
    std::vector<K> Keys() const { return Column(&Entry::first); }
    std::vector<V> Values() const { return Column(&Entry::second); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    template <class T>
    std::vector<T> Column(T Entry::*side) const {
        std::vector<T> column;
        column.reserve(entries.size());
        for (const Entry& entry : entries) column.push_back(entry.*side);
        return column;
    }

    std::vector<Entry> entries;
    std::unordered_map<K, size_t> places;
};
