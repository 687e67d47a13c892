#pragma once

#include <memory>

#include "platform/advert_service.h"

/// The stand-in for an advertising network: it shows a page of ours and asks nothing of anyone.
std::unique_ptr<AdvertService> MakeStandInAdvertService();
