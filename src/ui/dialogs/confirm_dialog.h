#pragma once

#include "engine/layout/layout.h"

class Text;

/// The yes/no box. It is no page, so it can ask before the game has loaded and above everything.
/// A question asked while another is open replaces it, and the first gets no answer.
class ConfirmDialog : public Component {
public:
    using Answer = std::function<void(bool isOk)>;

    static ConfirmDialog& Instance();
    static void Show(const std::string& tipText, Answer actionCb);
    static void ShowOnlyOkBtn(const std::string& tipText, Answer actionCb);

    void OnCreate() override { SetActive(false); }

private:
    HANDLER(OnOkClicked);
    HANDLER(OnCloseClicked);
    void ClosePage(bool isOk);

    Bound<Text> tipText{this, "tipText"};
    Bound<Node> cancelBtn{this, "cancelBtn"};
    Answer actionCb;
};
