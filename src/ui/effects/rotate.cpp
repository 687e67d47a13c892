/*
 * Registers the component; its behaviour stands inline in the header.
 */
#include "ui/effects/rotate.h"

REGISTER_COMPONENT(Rotate);
