#include "ui/ui_page.h"

#include <cxxabi.h>

#include "base/log.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "ui/guide/guide_mgr.h"
#include "ui/ui_root.h"

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr std::initializer_list<const char*> kTypeNames = {"Fixed", "Normal", "PopUp", "None"};
constexpr std::initializer_list<const char*> kModeNames = {"DoNothing", "HideOther", "NeedBack",
                                                           "NoNeedBack"};
constexpr std::initializer_list<const char*> kColliderNames = {"None", "Normal", "WithBg"};

using Pages = std::vector<Handle<UIPage>>;

Pages allPages;
/// The back stack, top last.
Pages currentPageNodes;
/// The groups that `PushAllPage` has put aside.
std::vector<Pages> pushedGroups;

/// Ticks an open page, and leaves `Update` free for the page's own use.
class PageClock : public Component {
public:
    explicit PageClock(UIPage& page) : page(page) {}

    void Update() override {
        startTime += Time::Delta();
        if (startTime <= TIME_DURATION) return;
        startTime -= TIME_DURATION;
        page.TickPerSecond();
    }

private:
    static constexpr float TIME_DURATION = 1;

    UIPage& page;
    float startTime = 0;
};

void LeaveBackStack(const UIPage* page) {
    std::erase_if(currentPageNodes, [page](const auto& other) { return !other || other == page; });
}

}  // namespace

std::string UIPage::NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}

void UIPage::Configure(LayoutAttributes& attributes) {
    attributes.ReadChoice("layer", type, kTypeNames);
    attributes.ReadChoice("mode", mode, kModeNames);
    attributes.ReadChoice("collider", colliderMode, kColliderNames);
    attributes.Read("skipUIAnimation", skipUIAnimation);

    pageName = NameOf(typeid(*this));
    if (FindPage(pageName)) {
        attributes.Report("class", "this page has a view already");
        return SetEnabled(false);
    }
    allPages.emplace_back(this);
    if (OnGetPageOlder) olderIndex = OnGetPageOlder(pageName);
    GetNode()->Add<PageClock>(*this);
    AnchorView();
}

void UIPage::AnchorView() {
    Node* layer = UIRoot::Instance().LayerOf(type);
    if (!layer) return;
    Node* view = GetNode();
    view->SetParent(layer);
    view->SetSortingGroup(true);
    int index = layer->ChildCount() - 1;
    for (; index > 0; --index) {
        const UIPage* below = layer->Child(index - 1)->Get<UIPage>();
        if (below && below->olderIndex < olderIndex) break;
    }
    view->SetSiblingIndex(index);
}

std::vector<UIPage*> UIPage::AllPages() {
    std::vector<UIPage*> pages;
    for (const Handle<UIPage>& page : allPages) {
        if (page) pages.push_back(page.Get());
    }
    return pages;
}

UIPage* UIPage::FindPage(std::string_view pageName) {
    for (const Handle<UIPage>& page : allPages) {
        if (page && page->pageName == pageName) return page.Get();
    }
    return nullptr;
}

bool UIPage::IsOpen(std::string_view pageName) {
    const UIPage* page = FindPage(pageName);
    return page && page->isActived;
}

UIPage* UIPage::GetPage(std::string_view pageName) {
    if (!FindPage(pageName) && OnLoadPage) OnLoadPage(std::string(pageName));
    if (!FindPage(pageName)) {
        Node* view = Layout::Instantiate(Layout::PathOf(pageName), UIRoot::Instance().root);
        if (view) view->SetActive(false);
    }
    UIPage* page = FindPage(pageName);
    if (!page) Log::Error("[UI] 展示页面错误 :{} 没有加载.", pageName);
    return page;
}

void UIPage::BuildAsleep(std::string_view pageName) {
    if (!FindPage(pageName)) {
        Layout::Instantiate(Layout::PathOf(pageName), UIRoot::Instance().root, false);
    }
}

UIPage* UIPage::ShowPage(std::string_view pageName, std::any pageData) {
    UIPage* page = GetPage(pageName);
    if (page) ShowPage(pageName, page, {}, std::move(pageData), false);
    return page;
}

void UIPage::ShowPage(std::string_view pageName, UIPage* pageInstance,
                      const std::function<void()>& callback, std::any pageData, bool isAsync) {
    UIPage* page = FindPage(pageName);
    if (!page || !pageInstance) {
        Log::Error("[UI] show page error with :{} maybe null instance.", pageName);
    }
    if (pageName.empty() || !pageInstance) return;
    GuideMgr::Instance().CheckPageShow(pageName);
    if (!page) page = pageInstance;
    page->m_data = std::move(pageData);
    if (!isAsync) return page->Show();
    page->Open();
    if (callback) callback();
}

void UIPage::Show() {
    Open();
    GuideMgr::Instance().CheckExcuteGuide();
}

void UIPage::Open() {
    Active();
    Refresh();
    PopNode(this);
    // Whoever opened the page may aim at its parts right away: a guide arrow, a flying reward.
    Layout::Rebuild(*GetNode());
}

void UIPage::Active() {
    Node* view = GetNode();
    if (!isActived || !view->IsActiveSelf()) Input::HoldTaps(*view, kSeenSeconds);
    view->SetTouchable(true);
    view->SetActive(true);
    isActived = true;
    if (!Fades()) return;
    view->SetAlpha(0);
    Tweens::Kill(view);
    Tweens::Fade(view, 1, kFadeSeconds).SetUnscaled();
}

void UIPage::Hide() {
    m_data.reset();
    isActived = false;
    Node* view = GetNode();
    if (view->IsActiveInHierarchy()) HoldUncovered();
    if (Fades() && view->IsActiveSelf()) {
        view->SetTouchable(false);
        Tweens::Kill(view);
        Tweens::Fade(view, 0, kFadeSeconds).SetUnscaled().OnComplete([view] {
            view->SetActive(false);
            view->SetAlpha(1);
        });
    } else {
        view->SetActive(false);
    }
    GuideMgr::Instance().CheckPageHide(pageName);
    // Taken first, since the callback may open the page again and leave a new one.
    if (const auto onClosed = std::exchange(OnPageClosed, {})) onClosed();
    GuideMgr::Instance().CheckExcuteGuide();
}

void UIPage::HoldUncovered() const {
    for (const UIPage* page : AllPages()) {
        if (page != this && page->isActived) Input::HoldTaps(*page->GetNode(), kSeenSeconds);
    }
}

bool UIPage::CheckIfNeedBack() const {
    return type == UIType::Normal && (mode == UIMode::HideOther || mode == UIMode::NeedBack);
}

void UIPage::PopNode(UIPage* page) {
    if (!page->CheckIfNeedBack()) return;
    LeaveBackStack(page);
    currentPageNodes.emplace_back(page);
    HideOldNodes();
}

void UIPage::HideOldNodes() {
    const Pages stack = currentPageNodes;
    if (stack.back()->mode != UIMode::HideOther) return;
    for (const Handle<UIPage>& page : stack | std::views::reverse | std::views::drop(1)) {
        if (page->isActive()) page->Hide();
    }
}

void UIPage::GoBack() {
    const Handle<UIPage> top = currentPageNodes.back();
    LeaveBackStack(top.Get());
    if (!currentPageNodes.empty()) ShowPage(currentPageNodes.back()->pageName);
    if (top) top->Hide();
}

void UIPage::ClosePage() {
    if (currentPageNodes.size() > 1) GoBack();
}

void UIPage::ClosePage(UIPage* target) {
    if (!target) return;
    const bool isOnTop = !currentPageNodes.empty() && currentPageNodes.back() == target;
    if (target->isActive() && isOnTop) return GoBack();
    LeaveBackStack(target);
    if (target->isActive()) target->Hide();
}

void UIPage::ClosePage(std::string_view pageName) {
    if (UIPage* page = FindPage(pageName))
        ClosePage(page);
    else
        Log::Error("{} havnt show yet!", pageName);
}

void UIPage::ClosePageIfMade(const std::string& pageName) {
    if (UIPage* page = FindPage(pageName))
        ClosePage(page);
    else
        Log::Info("{}havnt show yet!", pageName);
}

void UIPage::CloseAllUnfixedPages() {
    for (UIPage* page : AllPages()) {
        const bool stays =
            page->type == UIType::Fixed || page->pageName.find("TopPanel") != std::string::npos;
        if (page->isActived && !stays) ClosePage(page);
    }
}

void UIPage::PushAllPage() {
    Pages group;
    for (UIPage* page : AllPages()) {
        if (!page->isActived || !page->GetNode()->IsActiveSelf()) continue;
        page->SetActive(false);
        group.emplace_back(page);
    }
    pushedGroups.push_back(std::move(group));
    Log::Info("PushAllPage=>{}", pushedGroups.size());
}

void UIPage::PopAllPage() {
    if (!pushedGroups.empty()) {
        const Pages group = std::move(pushedGroups.back());
        pushedGroups.pop_back();
        // A page closed while it was put away stays closed: the end of an event sends the player
        // home from behind the bag, and the event's bars must not come back over the home's.
        for (const Handle<UIPage>& page : group) {
            if (!page || !page->isActived) continue;
            page->SetActive(true);
        }
    }
    Log::Info("PopAllPage=>{}", pushedGroups.size());
}

bool UIPage::UnfixedPagesShowing() {
    const UIRoot& root = UIRoot::Instance();
    return std::ranges::any_of(root.normalRoot->Children(), &Node::IsActiveInHierarchy) ||
           std::ranges::any_of(root.popupRoot->Children(), &Node::IsActiveInHierarchy);
}

void UIPage::ClearNodes() {
    currentPageNodes.clear();
}

void UIPage::ShowUIScaleAnimation(Node* objGo) {
    objGo->SetScale(0.8f);
    objGo->SetAlpha(0.3f);
    Tweens::NewSequence(objGo)
        .Append(Tweens::Scale(objGo, 1.05f, 0.1f))
        .Append(Tweens::Scale(objGo, 1.0f, 0.1f))
        .Insert(0, Tweens::Fade(objGo, 1, 0.2f))
        .SetUnscaled();
}

void UIPage::OnCloseClicked() {
    Close();
}

std::string UIPage::ToString() const {
    return fmt::format(">Name:{},ID:{},Type:{},ShowMode:{},Collider:{}", pageName, id,
                       kTypeNames.begin()[int(type)], kModeNames.begin()[int(mode)],
                       kColliderNames.begin()[int(colliderMode)]);
}

void UIPage::ReportWrongData(const std::type_info& wanted) const {
    Log::Error("{} was opened with a {} instead of a {}", pageName, m_data.type().name(),
               wanted.name());
}
