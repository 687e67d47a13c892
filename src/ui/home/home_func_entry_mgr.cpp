#include "ui/home/home_func_entry_mgr.h"

REGISTER_COMPONENT(HomeFuncEntryMgr);

void HomeFuncEntryMgr::Configure(LayoutAttributes& attributes) {
    dictFuncEntrys[attributes.Get<std::string>("pageName", {})] = GetNode();
}

void HomeFuncEntryMgr::PlayEntryEffect(const std::string& closePageName) {
    // PENDING(BhvScalePingPong): ScaleJellyEffect(dictFuncEntrys[closePageName].Get()) if there is
    // one
    (void)closePageName;
}
