#pragma once

#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/layout_attributes.h"
#include "engine/scene/bound.h"

/// Builds nodes from the XML files in content/layouts; docs/adding-a-screen.md has the tags.
class Layout {
public:
    static bool Exists(std::string_view path);
    /// The path of the layout file with this name, in whatever folder; empty if there is none.
    static std::string PathOf(std::string_view name);
    static std::vector<std::string> AllPaths();

    /// Builds "UI/Common/ConfirmDialog" as the last child of `parent`; null if there is no such
    /// layout. Unless it is left inactive, it has come to life when this returns.
    static Node* Instantiate(std::string_view path, Node* parent, bool active = true);
    template <class T>
    static T* Instantiate(std::string_view path, Node* parent, bool active = true) {
        Node* node = Instantiate(path, parent, active);
        return node ? As<T>(*node) : nullptr;
    }

    /// Builds `original` once more, as its layout describes it, under `parent` or else beside it.
    static Node* Clone(const Node& original, Node* parent = nullptr, bool active = true);

    /// Shows `count` copies of the first child of `container`, and hides any more that it has.
    static std::vector<Node*> Repeat(Node& container, int count);

    /// Shows one `Cell` for each item in a row, column or grid: `fill(Cell&, item[, index])`.
    template <class Cell, std::ranges::sized_range Items, class FillCell>
    static void Fill(Node& container, const Items& items, FillCell fill) {
        const std::vector<Node*> nodes = Repeat(container, int(std::ranges::size(items)));
        auto item = std::ranges::begin(items);
        for (int i = 0; i < int(nodes.size()); ++i, ++item)
            FillOne<Cell>(*nodes[i], fill, *item, i);
    }
    /// The same for cells that have `UpdateItem(item[, index])`.
    template <class Cell, std::ranges::sized_range Items>
    static void Fill(Node& container, const Items& items) {
        Fill<Cell>(container, items, UpdateItem{});
    }

    /// Arranges the rows, columns and texts around `node` now instead of at the end of the frame.
    static void Rebuild(Node& node);

    /// "@key" becomes the text of that key; any other text stands as it is.
    static std::string Translate(const std::string& text);
    static void SetTranslator(std::function<std::string(const std::string& key)> translator);

    using Factory = Component* (*)(Node&);
    /// See `REGISTER_COMPONENT`.
    static bool RegisterClass(const char* name, Factory factory);

private:
    friend class RecyclingList;

    struct UpdateItem {
        void operator()(auto& cell, const auto& item, int index) const {
            if constexpr (requires { cell.UpdateItem(item, index); }) {
                cell.UpdateItem(item, index);
            } else {
                cell.UpdateItem(item);
            }
        }
    };

    template <class T>
    static T* As(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            T* found = node.GetInChildren<T>();
            if (!found) ReportMissingClass(node, typeid(T));
            return found;
        }
    }

    template <class Cell, class FillCell, class Item>
    static void FillOne(Node& node, FillCell& fill, const Item& item, int index) {
        Cell* cell = As<Cell>(node);
        if (!cell) return;
        if constexpr (std::is_invocable_v<FillCell&, Cell&, const Item&, int>) {
            fill(*cell, item, index);
        } else {
            fill(*cell, item);
        }
    }

    static void ReportMissingClass(const Node& node, const std::type_info& type);
};

/// The colours and pictures of the kit, by the names that layouts use.
class Theme {
public:
    static Color GetColor(std::string_view name);
    /// A full path, or the bare name of a picture in Kit/ or Icons/. Null if there is none.
    static const Sprite* FindSprite(std::string_view name);
};

/// Lets layouts name a component class, as a tag or in `class="..."`. Goes in its .cpp file.
#define REGISTER_COMPONENT(Class)                            \
    [[maybe_unused]] static const bool isRegistered##Class = \
        Layout::RegisterClass(#Class, [](Node& node) -> Component* { return node.Add<Class>(); })
