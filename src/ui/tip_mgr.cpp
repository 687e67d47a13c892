#include "ui/tip_mgr.h"

#include "engine/animation/tween.h"
#include "engine/text/text.h"
#include "net/client/server_api.h"
#include "ui/overlay.h"

namespace {

constexpr float kToastSeconds = 3;
constexpr float kSlideSeconds = 0.1f;
constexpr float kToastPitch = 120;
constexpr Vec2 kToastEntry{0, -100};

class TipView : public Component {
public:
    static TipView& Instance() { return Overlay<TipView>("UI/Common/Tips"); }

    void Show(const std::string& tip) {
        Node* toast = TakeToast();
        toast->SetActive(true);
        toast->SetAsLastSibling();
        toast->SetLocalPosition(kToastEntry);
        toast->GetInChildren<Text>()->SetText(tip);
        StackToasts();
        Tweens::NewSequence(toast)
            .Insert(0, Tweens::Fade(toast, 1, kSlideSeconds))
            .Insert(kToastSeconds, Tweens::Fade(toast, 0, kSlideSeconds))
            .SetUnscaled()
            .OnComplete([this, toast] {
                toast->SetActive(false);
                pool.push_back(toast);
            });
    }

    void SetLoading(bool isLoading) {
        loadingGo->SetActive(isLoading);
        timeoutSeq.Kill();
        if (!isLoading) return;
        timeoutSeq =
            Tweens::Delay(this, static_cast<float>(ServerAPI::TimeOut), [this] { FailLoading(); });
    }

    void FailLoading() {
        if (!loadingGo->IsActiveSelf()) return;
        SetLoading(false);
        Show("Internet connection error! Please check your network");
    }

private:
    Node* TakeToast() {
        if (pool.empty()) return Layout::Clone(*prefab);
        Node* toast = pool.back();
        pool.pop_back();
        return toast;
    }

    void StackToasts() {
        float y = 0;
        for (Node* toast : root->Children() | std::views::reverse) {
            if (!toast->IsActiveSelf()) continue;
            Tweens::MoveY(toast, y, kSlideSeconds).SetUnscaled();
            y += kToastPitch;
        }
    }

    Bound<Node> root{this, "toasts"};
    Bound<Node> prefab{this, "toast"};
    Bound<Node> loadingGo{this, "loadingGo"};
    std::vector<Node*> pool;
    Tween timeoutSeq;
};

REGISTER_COMPONENT(TipView);

}  // namespace

void TipMgr::Show(const std::string& tip) {
    TipView::Instance().Show(tip);
}

void TipMgr::ShowLoading() {
    TipView::Instance().SetLoading(true);
}

void TipMgr::HideLoading() {
    TipView::Instance().SetLoading(false);
}

void TipMgr::FailLoading() {
    TipView::Instance().FailLoading();
}
