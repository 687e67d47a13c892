/*
 * Swaps the screen between the island and a mini-game's scene, with `isPlaying` as the guard that
 * makes a repeated enter or exit do nothing. Exit gives back what Enter put away, and the counter
 * on the scene's root reports frame time only between the two.
 */
#include "modes/minigame/mini_game_scene.h"

#include "engine/layout/layout.h"
#include "engine/scene/time.h"
#include "islands/island_mgr.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "ui/ui_page.h"
#include "ui/ui_root.h"

namespace {

/// Counts the frames that a player spends in the scene.
class PlayTimeCounter : public Component {
public:
    explicit PlayTimeCounter(const MiniGameScene& scene) : scene(scene) {}

    void Update() override {
        // The flag is tested too, because View() can make the scene before anyone has entered it.
        if (scene.IsPlaying() && scene.onPlayTime) scene.onPlayTime(Time::Delta());
    }

private:
    const MiniGameScene& scene;
};

}  // namespace

MiniGameScene::MiniGameScene(std::string layoutPath, std::string timedEvent)
    : layoutPath(std::move(layoutPath)), timedEvent(std::move(timedEvent)) {}

Node* MiniGameScene::View() {
    if (view) return view.Get();
    // Beneath the pages, which open over the scene.
    Node* made = Layout::Instantiate(layoutPath, UIRoot::Instance().root, false);
    made->SetAsFirstSibling();
    made->Add<PlayTimeCounter>(*this);
    view = made;
    return made;
}

void MiniGameScene::Enter(std::string_view pageName) {
    if (isPlaying) return;
    // Must come before ShowPage below, or the game's own page would be put away with the others.
    UIPage::PushAllPage();
    Game::islandMgr->HideIsland();
    AudioMgr::PauseBackgroundMusic();
    View()->SetActive(true);
    isPlaying = true;
    UIPage::ShowPage(pageName);
    EventAnalyticsMgr::timeEvent(timedEvent);
}

void MiniGameScene::Exit() {
    if (!isPlaying) return;
    isPlaying = false;
    UIPage::PopAllPage();
    Game::islandMgr->ShowIsland();
    AudioMgr::ResumeBackgroundMusic();
    View()->SetActive(false);
    EventAnalyticsMgr::LogEvent(timedEvent);
}
