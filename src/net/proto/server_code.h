#pragma once

/// The result code of an answer. The server may send any other number, which counts as an error.
enum class ServerCode {
    RequestFail = -1,  ///< Made by the client when no usable answer came.
    OK = 0,
    INTERNAL_SERVER_ERROR = 1001,
    TIME_OUT = 1002,
    PARAMETER_ERROR = 1003,
    VALIDATE_ERROR = 1004,
    TOKEN_EXPIRE = 1005,
    NEED_LOGIN = 1006,
    SIGN_ERROR = 1007,
    METHOD_ERROR = 1008,
    NOT_EXIST = 1009,
    REPEATED_MESSAGE = 1010,
    OPERATE_FAIL = 1011,
    TOURNAMENT_OVER = 1100,
    CLAIM_REPEAT = 1101,
    NO_PERMISSION = 1102,
    STATE_ERROR = 1103,  ///< The account is banned.
};
