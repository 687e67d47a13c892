#pragma once

#include <any>

#include "engine/layout/layout.h"

/// A cell for records of any kind, which remembers its place. Cells that know their record's type
/// need no base: `RecyclingList::Fill` calls their own `UpdateItem`.
class BaseItem : public Component {
public:
    virtual void UpdateItem(const std::any& /*data*/, int newIndex) { index = newIndex; }
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }

private:
    int index = 0;
};

/// One that has something to let go of when its list gets other records.
class SuperItemBase : public BaseItem {
public:
    virtual void Clear() {}
};

/// A cell that shows a group of records, one in each `SuperItemBase` among its children.
class CommonGroupItem : public SuperItemBase {
public:
    using Group = std::vector<std::any>;

    /// Cuts a list into groups of `itemCount`; the last may be shorter.
    template <class T>
    static std::vector<Group> ParseDatas(const std::vector<T>& datas, int itemCount) {
        std::vector<Group> groups;
        for (const T& data : datas) {
            if (groups.empty() || std::ssize(groups.back()) >= itemCount) groups.emplace_back();
            groups.back().emplace_back(data);
        }
        return groups;
    }

    std::vector<SuperItemBase*> GetItemList() const;
    void UpdateItem(const std::any& data, int newIndex) override;
};
