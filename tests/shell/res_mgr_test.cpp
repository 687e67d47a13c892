/*
 * Checks the paths that ResMgr builds from short names, and that a missing resource comes back as
 * empty instead of failing. An avatar number is padded to two digits, and an empty one falls back
 * to picture 55.
 */
#include "shell/res_mgr.h"

#include <gtest/gtest.h>

#include "engine/resources/resources.h"

namespace {

TEST(ResMgrTest, AnAvatarIsFoundByItsTwoDigits) {
    const std::pair<const char*, const char*> cases[] = {{"7", "ResCards/pirate_head_07"},
                                                         {"12", "ResCards/pirate_head_12"},
                                                         {"", "ResCards/pirate_head_55"}};
    for (const auto& [avatar, path] : cases) {
        const Sprite* head = ResMgr::GetPlayerIcon(avatar);
        ASSERT_NE(head, nullptr) << path;
        EXPECT_EQ(head->path, path);
    }
}

TEST(ResMgrTest, WhatDoesNotExistIsNone) {
    EXPECT_EQ(ResMgr::GetPropIcon("no_such_thing"), nullptr);
    EXPECT_EQ(ResMgr::GetBattleSkeletonData("nobody"), nullptr);
    EXPECT_FALSE(ResMgr::GetBuildingView("nothing"));
    EXPECT_TRUE(Resources::ReadFile("fonts/body"));
    // The path leads to the file just read, so the refusal is for the dots alone.
    EXPECT_FALSE(Resources::ReadFile("art/../fonts/body"));
}

}  // namespace
