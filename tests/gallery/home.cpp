/*
 * Brings the loading screen and three home pages into fixed states: progress and records are
 * supplied by hand, and the rating window has its fourth star tapped after two seconds.
 */
#include "app/startup/loading_screen.h"
#include "drive/gallery.h"
#include "drive/player.h"
#include "ui/home/new_func_prompt_dialog.h"

GALLERY_SCENE(LoadingScreen) {
    LoadingScreen* screen = LoadingScreen::Create();
    screen->ShowTip(7);
    screen->SetStatus("loading_resources");
    screen->SetProgress(0.6f);
}

GALLERY_PAGE(CaptainRoomPage) {
    Game::user->RecordStatus(EnumName(FuncType::CardLinks), 1);
    UIPage::ShowPage("CaptainRoomPage");
}

GALLERY_PAGE(NewFuncPromptDialog) {
    NewFuncPromptDialog::ShowNewFuncPrompt(FuncType::CardLinks, {}, {});
}

GALLERY_PAGE(RatingDialog) {
    UIPage::ShowPage("RatingDialog");
    Player::Wait(2);
    Player::Tap("star4");
}
