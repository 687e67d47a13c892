#pragma once

#include "base/ordered_map.h"

/// A map inside a saved record: written as two parallel lists, "keys" and "values".
template <class K, class V>
using SerializationDict = OrderedMap<K, V>;
