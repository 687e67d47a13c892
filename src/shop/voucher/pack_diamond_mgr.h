#pragma once

#include "shell/closed_feature.h"

/// The voucher that makes one diamond purchase more generous.
class PackDiamondMgr : public ClosedFeature {};
