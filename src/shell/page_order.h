#pragma once

#include <string_view>

/// A page covers those of its layer whose order is lower. One that is not listed lies lowest.
int PageOrder(std::string_view pageName);
