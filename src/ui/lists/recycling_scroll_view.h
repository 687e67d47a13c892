#pragma once

#include <any>

#include "engine/widgets/recycling_list.h"

/// Feeds the `<List>` on its node, whose cells are `SuperItemBase`s, with records of any kind.
class RecyclingScrollView : public Component {
public:
    /// Clears the cells, and shows other records from the start.
    template <class T>
    void DataChange(const std::vector<T>& datas) {
        ClearItems();
        SetDatas(datas);
        Init(static_cast<int>(datas.size()));
    }
    template <class T>
    void SetDatas(const std::vector<T>& datas) {
        dataList.assign(datas.begin(), datas.end());
    }
    void Init(int dataNum);
    /// Keeps the scroll position.
    void SetDataNum(int dataNum);
    int DataNum() const { return List().Count(); }
    bool IsInitTag() const { return isInit; }
    /// From 0 at the start to 1 at the end.
    float ScrollValue() const;
    void SetScrollEnabled(bool enabled) { List().SetEnabled(enabled); }

    /// Hears the content's position along the list.
    void SetOnValueChangedCallBack(std::function<void(float)> callBack);
    /// Lets the player ask for more records, so many times, by pulling beyond the end.
    void SetLoadNewDataCall(std::function<void()> loadNewDataCallBack, int loadDataCount);

private:
    RecyclingList& List() const { return *GetNode()->Get<RecyclingList>(); }
    void ClearItems();

    std::vector<std::any> dataList;
    bool isInit = false;
};

/// The pull indicators of the vertical list on its node. Pulled far enough beyond an end, the list
/// holds there for a second under a turning wheel; at the bottom it then asks for more records.
class RecyclingScrollViewHelper : public Component, public DragHandler {
public:
    void OnStart() override;
    bool AcceptsDrag(Vec2) const override { return false; }
    void OnDrag(const Touch& touch) override;
    void OnEndDrag(const Touch& touch) override;

    int loadDataCount = 0;
    std::function<void()> loadDataCallBack;

private:
    ScrollView& Scroll() const { return *GetNode()->Get<ScrollView>(); }
    float PullAtTop() const { return -Scroll().Offset().y; }
    float PullAtBottom() const;
    void Hold(Node* indicator, float offset, std::function<void()> then);

    Node* tranUpLoading = nullptr;
    Node* tranBottomLoading = nullptr;
};

/// Hides the given nodes of the scroll view on its node while they are off the screen. They must
/// stand at fixed places: a row or column would close the gap.
class ScrollVIewVisibleControl : public Component {
public:
    void AddAutoVisibleItem(Node* item) { items.emplace_back(item); }

    void OnCreate() override;

private:
    void ShowItemsOnScreen();

    std::vector<Handle<Node>> items;
};
