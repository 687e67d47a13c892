#pragma once

/// The places that a task's go button leads to. `guideType` names the entry there that an arrow
/// then points at.
struct TaskDestination {
    static void Shop();
    static void Cards(const std::string& guideType = {});
    static void Battles(const std::string& guideType);
    static void CaptainRoom(const std::string& guideType);
    static void Bag(const std::string& guideType);
    static void Packs();
    static void Doubling();
};
