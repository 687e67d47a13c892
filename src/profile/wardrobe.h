#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "shell/serialization_dict.h"

/// Which looks of one kind the player owns, and which of those are still to be looked at.
class OwnedLooks {
public:
    virtual bool IsOwn(const std::string& id) const = 0;
    virtual bool IsNew(const std::string& id) const = 0;
    /// What is owned already keeps its mark.
    virtual void Add(const std::string& id, bool isNew) = 0;
    virtual void RemoveNewTag(const std::string& id) = 0;

protected:
    ~OwnedLooks() = default;
};

/// All the looks of one kind: a `Look` for each row of their table, and a `Vo` in the save record
/// for each one that is owned.
template <class Look, class Vo>
class Wardrobe final : public OwnedLooks {
public:
    /// Hands out the looks that everyone has from the start.
    void Init(SerializationDict<std::string, Vo>& saved, const auto& rows) {
        owned = &saved;
        for (const auto& row : rows) {
            if (row.getWay == 0) Add(row.id, false);
            looks.emplace_back(row, *this);
        }
    }
    void SortBy(auto key) { std::ranges::stable_sort(looks, {}, key); }

    /// Owned or not.
    const std::vector<Look>& All() const { return looks; }
    /// Ids come from old saves and from other players, so an unknown one gets the first look.
    /// Null only for an empty table.
    const Look* FindOrFirst(const std::string& id) const {
        if (looks.empty()) return nullptr;
        const auto found = std::ranges::find(looks, id, &Look::GetId);
        return found == looks.end() ? &looks.front() : &*found;
    }

    bool IsOwn(const std::string& id) const override { return owned->ContainsKey(id); }
    bool IsNew(const std::string& id) const override {
        const Vo* vo = owned->Find(id);
        return vo && vo->isNew;
    }
    bool HasNew() const {
        return std::ranges::any_of(*owned, [](const auto& entry) { return entry.second.isNew; });
    }
    void Add(const std::string& id, bool isNew) override { owned->Add(id, {id, isNew}); }
    void RemoveNewTag(const std::string& id) override {
        if (Vo* vo = owned->Find(id)) vo->isNew = false;
    }

private:
    std::vector<Look> looks;
    SerializationDict<std::string, Vo>* owned = nullptr;
};
