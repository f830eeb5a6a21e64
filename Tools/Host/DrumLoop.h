#pragma once

#include "Host/Clip.h"
#include "Support/ParameterIDs.h"

namespace fendracor::host
{

/** Two bars from a snare drum's microphone: loud backbeats, and the kick and the hi-hat bleeding in. Always the same.
 */
Clip makeDrumLoop (double sampleRate = 48000.0);

/** Parameter values that keep that snare and shut out the rest. */
inline constexpr std::array<std::pair<const char*, float>, 5> drumLoopSettings { { { ParamID::threshold, -16.0f },
                                                                                   { ParamID::range, -60.0f },
                                                                                   { ParamID::attack, 0.3f },
                                                                                   { ParamID::hold, 60.0f },
                                                                                   { ParamID::release, 150.0f } } };

} // namespace fendracor::host
