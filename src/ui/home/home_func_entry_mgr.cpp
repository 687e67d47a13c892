/*
 * Keeps one table from page name to entry node, shared by all instances, which layouts fill and
 * PlayEntryEffect reads.
 */
#include "ui/home/home_func_entry_mgr.h"

#include "ui/effects/looping.h"

REGISTER_COMPONENT(HomeFuncEntryMgr);

void HomeFuncEntryMgr::Configure(LayoutAttributes& attributes) {
    dictFuncEntrys[attributes.Get<std::string>("pageName", {})] = GetNode();
}

void HomeFuncEntryMgr::PlayEntryEffect(const std::string& closePageName) {
    if (Node* entry = dictFuncEntrys[closePageName].Get())
        BhvScalePingPong::ScaleJellyEffect(entry);
}
