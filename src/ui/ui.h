#pragma once

// What the .cpp file of nearly every screen needs, in one include.

#include "base/log.h"
#include "config/localization.h"
#include "engine/animation/tween.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/toggle.h"
#include "ui/tip_mgr.h"
#include "ui/ui_page.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/scale_button.h"
