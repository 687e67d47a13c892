#pragma once

#include <cstdint>

/// The game master's commands on other players' accounts, through the game server, which carries
/// them out only for the players it counts as game masters. Each reports to the diagnostic log once
/// the server has done it; a refusal or a lost connection leaves no line.
class GMTools {
public:
    /// The mail that the send-mail command sends.
    static constexpr int kMailId = 11001;

    /// When set, the start-up hands over to `LoginGM` before it loads anything.
    static inline bool IsExcueteGm = false;
    /// The receiver of `ExcuteSendMail`: a setting, which the panel's player field changes.
    static inline int64_t mailTargetId = 0;

    /// A hook for a start-up of its own; there is none yet.
    static void LoginGM() {}
    static void ExcuteSendMail();
    static void ExcuteBlockAccount(int64_t userId);
    static void ExcuteGmAccountInfo(int64_t uid);
};
