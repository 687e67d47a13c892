#pragma once

#include "base/log.h"
#include "shell/const_define.h"

/// A blow-by-blow line for whoever is chasing a fight's outcome. A macro, so that outside a debug
/// run not even the units' names are looked up.
#define TRACE_FIGHT(...) (ConstDefine::IsDebug ? Log::Info(__VA_ARGS__) : void())
