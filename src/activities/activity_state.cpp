/*
 * Answers whether a record without a table row stays: at the very second of endTime it is still
 * kept, one second later not.
 */
#include "activities/activity_state.h"

#include "base/log.h"
#include "shell/tools.h"

bool KeepsRecordWithoutRow(std::string_view feature, const std::string& id, int64_t endTime) {
    if (Tools::GetSystemTimeInSeconds() > endTime) {
        Log::Warn("{} {} is not in the tables and has ended; its record is let go", feature, id);
        return false;
    }
    Log::Warn("{} {} is not in the tables; its record is kept until the row returns", feature, id);
    return true;
}
