#pragma once

#include <string>

#include "profile/wardrobe.h"

/// One row of a table of looks: an avatar, a frame, a death effect or a battle screen. It keeps no
/// state: what is owned, new and chosen is in the save record.
class Cosmetic {
public:
    const std::string& GetId() const { return id; }
    std::string GetName() const;
    virtual std::string GetDesc() const;
    /// In diamonds. What has no price can only be earned.
    int GetPrice() const { return price; }

    bool IsOwn() const { return owned->IsOwn(id); }
    /// Earned, and not yet looked at.
    bool IsNew() const { return owned->IsNew(id); }
    /// Whether its id is the stored choice.
    virtual bool IsChosen() const = 0;
    /// Chosen, or standing in for a choice that the table no longer has.
    virtual bool IsInUse() const { return IsChosen(); }
    bool IsForSale() const { return price > 0 && !IsOwn(); }

    void RemoveNewTag() const { owned->RemoveNewTag(id); }
    /// Pays for it, without putting it on. False, changing nothing, when it is not for sale or
    /// the diamonds do not reach its price.
    bool Buy() const;
    /// False, changing nothing, when it is not owned.
    bool Use() const;

protected:
    template <class Row>
    Cosmetic(const Row& row, OwnedLooks& owned, const char* purchaseSource)
        : id(row.id),
          nameKey(row.name),
          price(row.diamond),
          owned(&owned),
          purchaseSource(purchaseSource) {
        if constexpr (requires { row.desc; }) descKey = row.desc;
    }
    ~Cosmetic() = default;

private:
    virtual void Choose() const = 0;

    std::string id;
    std::string nameKey;
    std::string descKey;
    int price;
    OwnedLooks* owned;
    const char* purchaseSource;
};

/// A look that keeps its row, for the columns that only its kind has.
template <class Row>
class CosmeticOf : public Cosmetic {
public:
    const Row& GetDataCfg() const { return *dataCfg; }

protected:
    CosmeticOf(const Row& row, OwnedLooks& owned, const char* purchaseSource)
        : Cosmetic(row, owned, purchaseSource), dataCfg(&row) {}
    ~CosmeticOf() = default;

private:
    const Row* dataCfg;
};
