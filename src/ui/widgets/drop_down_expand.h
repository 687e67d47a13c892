#pragma once

#include <any>

#include "engine/widgets/dropdown.h"

/// A drop-down whose options are text keys, each with an icon and a piece of data.
class DropDownExpand : public Dropdown {
public:
    /// The data of the chosen option, or `T{}` if it has none of that type.
    template <class T>
    T GetChooseData() const {
        const T* data = Value() < std::ssize(DropDownDatas)
                            ? std::any_cast<T>(&DropDownDatas[Value()])
                            : nullptr;
        return data ? *data : T{};
    }

    /// In the order of the options.
    std::vector<std::any> DropDownDatas;

protected:
    void FillEntry(Node& entry, int index) override;
    std::string CaptionOf(const Option& option) const override;
};

/// An entry of such a list that makes use of its option's data.
class DropDownExpandItem : public Component {
public:
    virtual void SetDatas(const std::any& /*data*/) {}
};
