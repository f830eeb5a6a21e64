#pragma once

#include "Processor/Engine/BlockSettings.h"

// The key filter as the sidechain section's buttons choose it, kept in the processor's three flags. Each change
// writes the flags in an order such that no block in between runs a filter that was not chosen. Message thread;
// the audio thread reads the flags.

namespace fendracor::KeyFilterChoice
{

/** What the BYPASS, HPF, LPF and HPF+LPF buttons do. */
void select (EngineControls& controls, KeyFilterType filter);

/** What the HPF SOLO and LPF SOLO buttons do, with highPass or lowPass: choose that filter, or, while it runs, let
    go of its flag so that the filter below it runs.
*/
void toggleSolo (EngineControls& controls, KeyFilterType filter);

} // namespace fendracor::KeyFilterChoice
