#pragma once

#include "ui/ui_page.h"

class GuideArrow;

struct CaptainRoomData;

/// The ways out of the captain's room. The first three are its great entries.
enum class CaptainRoomFuncType { Trade, CardLinks, NewWorld, SignIn, Midas, Friend, Bag };

/// One great entry: its picture, its name and the island on which it opens.
class CaptainRoomItem : public Component {
public:
    void InitItem(const CaptainRoomData& data);
    void Bounce();

private:
    Bound<Image> imgFuncIcon{this, "imgFuncIcon"};
    Bound<Node> objLock{this, "objLock"};
    Bound<Node> objUnLock{this, "objUnLock"};
    Bound<Node> objComingSoon{this, "objComingSoon"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textStage{this, "textStage"};
};

/// The hub behind the home bar's wheel. It announces each entry when it is first seen open.
class CaptainRoomPage : public UIPage {
public:
    void Refresh() override;

    /// Toasts the island on which the function opens, if that still lies ahead.
    static bool IsLock(CaptainRoomFuncType funcType);
    void ShowGuideArrow(const std::string& guideType);

private:
    HANDLER(OnFuncClicked, CaptainRoomFuncType);
    HANDLER(OnCloseClicked);

    Bound<Node> btnList{this, "btnList"};
    Bound<GuideArrow> guideArrow{this, "guideArrow"};
};
