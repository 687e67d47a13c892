/*
 * Runs a queued step, either as a dialog line or as an event for listeners.
 */
#include "ui/guide/guide_step.h"

#include "ui/guide/guide_dialog.h"
#include "ui/guide/guide_mgr.h"

void GuideStep::ExcuteGuide() const {
    if (IsDialogGuide()) {
        GuideDialog::Instance().Show(stepData);
    } else {
        GuideMgr::Instance().EmitEvent(stepData.eventMsg, stepData);
    }
}
