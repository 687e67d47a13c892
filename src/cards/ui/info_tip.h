#pragma once

#include <string>

#include "base/owner.h"

class DescTip;
class Node;

/// A control's own explanation. It is built on first use above the control's page, where no list
/// can clip or scale it, and goes away at the next touch.
class InfoTip {
public:
    void Show(std::string text, Node& control);

private:
    Handle<DescTip> tip;
};
