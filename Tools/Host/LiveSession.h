#pragma once

#include "Host/HostedPlugin.h"

#include <span>

namespace fendracor::host
{

/** Plays the loop through each instance and shows their windows, at the content scale, until one is closed. The
    first plays through the audio device, the others silently. Message thread.
*/
void runLiveSession (std::span<const std::unique_ptr<HostedPlugin>> plugins, float scale);

} // namespace fendracor::host
