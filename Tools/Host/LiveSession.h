#pragma once

#include "Host/HostedPlugin.h"

namespace fendracor::host
{

/** Plays the loop and shows the plug-in's window until that is closed. Message thread. */
void runLiveSession (HostedPlugin& plugin);

} // namespace fendracor::host
