#pragma once

#include "Settings/Language.h"
#include "Settings/TextTable.h"

// The captions that the control labels have no slot for: those of the side panel and those of the A-GAIN knob in
// its three modes, in six languages. Any thread.

namespace fendracor
{

/** A language that has no word of its own for a slot shows the English caption there. */
enum class CaptionSlot
{
    // The sidechain section's headings and the captions under its sliders.
    sourceHeading,
    filterHeading,
    soloHeading,
    frequencyHeading,
    gainHeading,
    hpfCaption,
    lpfCaption,
    gainCaption,

    // The sidechain section's buttons.
    self,
    extBus,
    filterBypass,
    hpf,
    lpf,
    bothFilters,
    hpfSolo,
    lpfSolo,

    // The utility section.
    theme,
    density,
    buffer,
    faderOpacity,
    manual,
    videoChannel,
    forum,
    advancedOnly,

    // The preset block of the presets-and-news section.
    presets,
    load,
    save,
    update,
    deletePreset,

    // The A-GAIN knob's caption in the linear, saturation and overdrive modes.
    aGainLinear,
    aGainSaturation,
    aGainOverdrive
};

using LocalizedCaptions = TextTable<CaptionSlot, static_cast<size_t> (CaptionSlot::aGainOverdrive) + 1>;

/** An index that names no language gives English. */
LocalizedCaptions getLocalizedCaptions (LanguageIndex language);

} // namespace fendracor
