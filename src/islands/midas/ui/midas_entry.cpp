/*
 * Keeps the home screen's entry in step with two sources: the player's stage decides whether it is
 * visible, and the countdown decides its caption, colour and red point. A tap opens the dialog.
 */
#include "islands/midas/midas_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"

/// The home screen's way into production doubling. It shows the countdown while one runs.
class MidasEntry : public Component {
public:
    void OnCreate() override {
        Game::user->On(User::Event::StageChange, this, &MidasEntry::OnStageChanged);
        Midas& midas = Game::midasMgr->GetMidas();
        midas.On(Midas::Event::LeftTimeChange, this, &MidasEntry::ShowCountDown);
        // An advert that starts the countdown emits no LeftTimeChange until the next tick, so the
        // start is listened to as well.
        midas.On(Midas::Event::CountDownStart, this, &MidasEntry::ShowCountDown);
        // The subscriptions tell only of later changes, so the present state is drawn once by
        // hand.
        ShowCountDown();
        OnStageChanged();
    }

private:
    void OnStageChanged() { SetActive(MidasMgr::IsOpened()); }

    void ShowCountDown() {
        const Midas& midas = Game::midasMgr->GetMidas();
        caption->SetText(midas.IsRunning() ? Tools::FormatTime(midas.LeftTime())
                                           : Localization::Get("MidasEntry_name"));
        caption->SetColor(midas.IsRunning() ? Theme::GetColor("lime") : Color::White());
        // Ticks go on after the countdown has ended, which lets the point appear once an advert is
        // loaded.
        redPointGo->SetActive(Game::midasMgr->IsCanShowRed());
    }

    HANDLER(OnClicked);

    Bound<Text> caption{this, "midasCaption"};
    Bound<Node> redPointGo{this, "redPointGo"};
};

REGISTER_COMPONENT(MidasEntry);

void MidasEntry::OnClicked() {
    UIPage::ShowPage("MidasDialog");
}
