#pragma once

#include "base/enum_names.h"

/// The kind of a building: the id of its BuildingCfg row. An island has each kind at most once.
NAMED_ENUM(BuildingType, None, Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9,
           Type10, Type11, Type12, Type13, Type14, Type15, Type16, Type17, Type18, Type19, Type20,
           Type21);
