/*
 * Registers the panel's page and shows it under the debug flag.
 */
#include "devtools/ui/gm_panel.h"

#include "shell/const_define.h"

REGISTER_COMPONENT(GMPanel);

void GMPanel::ShowIfDebugging() {
    if (ConstDefine::IsDebug) ShowPage<GMPanel>();
}
