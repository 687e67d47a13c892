#include "rewards/recruit/ui/captain_summary.h"
#include "cards/card.h"
#include "config/card_tables.h"
#include "engine/layout/layout.h"
#include "engine/text/text.h"
#include "rewards/recruit/ui/open_box_page.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

class CaptainPlate : public GameTest, public testing::WithParamInterface<const char*> {};

}  // namespace

// The chest's summary is the narrowest that shows a captain's name: there, as everywhere, the name
// reads on one line, smaller if it must be, and never leaves its plate.
TEST_P(CaptainPlate, EveryNameStandsOnOneLineOfTheChestsSummary) {
    options.language = GetParam();
    Boot();
    Node& summary = *UIPage::GetPage<OpenBoxPage>()->GetNode()->Find("summary");
    summary.SetActive(true);
    const Text& name = *summary.Find("nameText")->Get<Text>();
    for (const CardCfg& row : CardCfgMgr::Instance().Dict()) {
        summary.Get<CaptainSummary>()->Show(Card(row.ID));
        Layout::Rebuild(summary);
        EXPECT_FALSE(name.Overflows()) << name.GetText();
        EXPECT_LT(name.InkRect().Size().y, 1.5f * name.Style().size) << name.GetText();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptainPlate, testing::Values("en", "cn", "hk"));
