#pragma once

#include "Settings/Language.h"

// The captions of the side panel's controls, in the six languages of the window. Any thread.

namespace fendracor
{

struct SidePanelCaptions
{
    // The sidechain section's headings and the captions under its sliders.
    juce::String sourceHeading, filterHeading, soloHeading, frequencyHeading, gainHeading;
    juce::String hpfCaption, lpfCaption, gainCaption;

    // The sidechain section's buttons.
    juce::String self, extBus, filterBypass, hpf, lpf, bothFilters, hpfSolo, lpfSolo;

    // The utility section.
    juce::String theme, density, buffer, faderOpacity, manual, videoChannel, forum, advancedOnly;

    // The preset block of the presets-and-news section.
    juce::String presets, load, save, update, deletePreset;
};

/** An index that names no language gives English. */
const SidePanelCaptions& getSidePanelCaptions (LanguageIndex language);

} // namespace fendracor
