#pragma once

#include "platform/test_store.h"
#include "ui/ui_page.h"

/// The sheet of the test store. It says that no money is charged; closing it in any way cancels.
class TestStorePage : public UIPage {
public:
    struct Question {
        Product product;
        TestStore::Answer answer;
    };

    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnConfirmClicked);

    Bound<Image> productIcon{this, "productIcon"};
    Bound<Text> productTitle{this, "productTitle"};
    Bound<Text> productTerms{this, "productTerms"};
    Bound<Text> productPrice{this, "productPrice"};
    TestStore::Answer answer;
    bool isConfirmed = false;
};

/// The test store, stocked with all that the game sells. It answers a confirmed purchase
/// `answerSeconds` after the sheet closes, on the game's clock; 0 answers at once.
std::unique_ptr<PurchaseService> MakeTestStore(double answerSeconds = 0);
