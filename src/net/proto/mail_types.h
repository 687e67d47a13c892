#pragma once

enum class MailType {
    None = 0,  ///< A server mail whose template is unknown.
    VersionUpdate = 1,
    PvPStart = 2,
    PvPEnd = 3,
    PersonGMMail = 4,
    LocalMail = 1000,
};

enum class MailState { New = 0, Read = 1, Claimed = 2, Deleted = 3 };
