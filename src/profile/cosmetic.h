#pragma once

#include <algorithm>
#include <string>
#include <vector>

/// One row of a table of looks: an avatar, a frame, a death effect or a battle screen. It keeps no
/// state: what is owned, new and chosen is in the save record.
class Cosmetic {
public:
    const std::string& GetId() const { return id; }
    std::string GetName() const;
    virtual std::string GetDesc() const = 0;
    /// In diamonds. What has no price can only be earned.
    int GetPrice() const { return price; }

    virtual bool IsOwn() const = 0;
    /// Earned, and not yet looked at.
    virtual bool IsNew() const = 0;
    /// Whether its id is the stored choice.
    virtual bool IsChosen() const = 0;
    /// Chosen, or standing in for a choice that the table no longer has.
    virtual bool IsInUse() const { return IsChosen(); }
    bool IsForSale() const { return price > 0 && !IsOwn(); }

    virtual void RemoveNewTag() const = 0;
    /// Pays for it, without putting it on. The caller has seen to it that the diamonds suffice.
    void Buy() const;
    /// False, changing nothing, when it is not owned.
    bool Use() const;

protected:
    template <class Row>
    Cosmetic(const Row& row, const char* purchaseSource)
        : id(row.id), nameKey(row.name), price(row.diamond), purchaseSource(purchaseSource) {}
    ~Cosmetic() = default;

private:
    virtual void Grant() const = 0;
    virtual void Choose() const = 0;

    std::string id;
    std::string nameKey;
    int price;
    const char* purchaseSource;
};

/// What all four collections do with their list of views and their map of owned ids.
namespace Cosmetics {

/// Ids come from old saves and from other players, so an unknown one gets the first of the list.
/// Null only for an empty list.
template <class View>
const View* FindOrFirst(const std::vector<View>& views, const std::string& id) {
    if (views.empty()) return nullptr;
    const auto found = std::ranges::find(views, id, &Cosmetic::GetId);
    return found == views.end() ? &views.front() : &*found;
}

bool IsNew(const auto& owned, const std::string& id) {
    const auto* item = owned.Find(id);
    return item && item->isNew;
}

bool HasNew(const auto& owned) {
    return std::ranges::any_of(owned, [](const auto& entry) { return entry.second.isNew; });
}

void RemoveNewTag(auto& owned, const std::string& id) {
    if (auto* item = owned.Find(id)) item->isNew = false;
}

}  // namespace Cosmetics
