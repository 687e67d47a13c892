#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/layout/layout.h"

// The widgets that pages bind most; their headers come with "ui/ui.h".
class Button;
class Image;
class ProgressBar;
class RecyclingList;
class ScaleButton;
class ScrollView;
class Skeleton;
class Text;
class Toggle;
class ToggleGroup;

/// The layer of a page, lowest first. A `None` page stays where its view was made.
enum class UIType { Fixed, Normal, PopUp, None };
/// `Normal` pages that are `HideOther` or `NeedBack` form the back stack.
enum class UIMode { DoNothing, HideOther, NeedBack, NoNeedBack };
enum class UICollider { None, Normal, WithBg };

/// A screen or dialog, on the root of the layout of the same name. Its view is made on first use
/// and kept for the whole run: `OnCreate` runs once, `Refresh` at every opening.
class UIPage : public Component {
public:
    // Opening and closing. The forms with a name spare the caller the page's header.

    template <class T>
    static T* ShowPage(std::any pageData = {}) {
        return dynamic_cast<T*>(ShowPage(NameOf(typeid(T)), std::move(pageData)));
    }
    static UIPage* ShowPage(std::string_view pageName, std::any pageData = {});
    /// An asynchronous opening runs the callback, and leaves the guide's next step waiting.
    static void ShowPage(std::string_view pageName, UIPage* pageInstance,
                         const std::function<void()>& callback, std::any pageData, bool isAsync);

    /// Makes the page's view if need be, without opening it.
    template <class T>
    static T* GetPage() {
        return dynamic_cast<T*>(GetPage(NameOf(typeid(T))));
    }
    static UIPage* GetPage(std::string_view pageName);
    /// Makes the page's view ahead of need, left asleep: its parts come to life when it first
    /// opens, as those of a page made then, so what runs by the clock (a pulse, a turning glow)
    /// begins there too.
    static void BuildAsleep(std::string_view pageName);
    /// Null until the page's view has been made.
    template <class T>
    static T* FindPage() {
        return dynamic_cast<T*>(FindPage(NameOf(typeid(T))));
    }
    static UIPage* FindPage(std::string_view pageName);
    static bool IsOpen(std::string_view pageName);

    template <class T>
    static void ClosePage() {
        ClosePageIfMade(NameOf(typeid(T)));
    }
    /// Closing by name a page that was never made is an error.
    static void ClosePage(std::string_view pageName);
    static void ClosePage(UIPage* target);
    /// Goes back to the page below the top of the back stack, if there is one.
    static void ClosePage();
    static void CloseAllUnfixedPages();

    /// Hides the open pages without closing them, for a mode that takes over the screen.
    static void PushAllPage();
    /// Shows again those of the last hidden group that nothing has closed meanwhile.
    static void PopAllPage();
    /// Whether a page or dialog is showing beyond the fixed ones.
    static bool UnfixedPagesShowing();
    static void ClearNodes();

    /// In the order in which they were made.
    static std::vector<UIPage*> AllPages();

    static void ShowUIScaleAnimation(Node* objGo);

    /// Makes the view of a page. Where it is unset or makes none, the layout of that name is used.
    static inline std::function<void(const std::string& pageName)> OnLoadPage;
    /// Within a layer, a page with a higher key lies on top.
    static inline std::function<int(const std::string& pageName)> OnGetPageOlder;

    // One page.

    const std::string& PageName() const { return pageName; }
    /// Open, or still fading out.
    bool isActive() const { return isActived || GetNode()->IsActiveSelf(); }
    bool CheckIfNeedBack() const;
    void Show();
    void Close() { ClosePage(this); }

    /// What the page was opened with, or `fallback` if nothing. Another type is a logged error.
    template <class T>
    T Data(T fallback = {}) const {
        if (const T* value = std::any_cast<T>(&m_data)) return *value;
        if constexpr (std::is_same_v<T, std::string>) {
            if (const auto* literal = std::any_cast<const char*>(&m_data)) return *literal;
        }
        if (m_data.has_value()) ReportWrongData(typeid(T));
        return fallback;
    }
    const std::any& data() const { return m_data; }

    virtual std::string ToString() const;
    virtual void TickPerSecond() {}
    virtual void Refresh() {}
    virtual void Active();
    virtual void Hide();

    /// What the red button calls. A page may declare a handler of its own by this name.
    HANDLER(OnCloseClicked);

    void Configure(LayoutAttributes& attributes) final;

    /// What a page or dialog has just put under the pointer takes no tap for this long: the moment
    /// a player needs to see it. Without it, a second quick click on a dialog's Buy lands on the
    /// cell that the closing dialog uncovers, and a third on the next dialog's Buy, unseen.
    static constexpr double kSeenSeconds = 0.25;

    int id = -1;
    UIType type = UIType::Normal;
    UIMode mode = UIMode::DoNothing;
    UICollider colliderMode = UICollider::None;
    bool skipUIAnimation = false;
    bool isActived = false;
    int olderIndex = 0;
    /// Runs once, at the next `Hide`.
    std::function<void()> OnPageClosed;

private:
    static std::string NameOf(const std::type_info& type);
    static void ClosePageIfMade(const std::string& pageName);
    static void PopNode(UIPage* page);
    static void HideOldNodes();
    static void GoBack();

    bool Fades() const { return type == UIType::PopUp && !skipUIAnimation; }
    void AnchorView();
    void Open();
    /// What lay under the page takes no tap for a moment, as a page just opened does.
    void HoldUncovered() const;
    void ReportWrongData(const std::type_info& wanted) const;

    std::string pageName;
    std::any m_data;
};
