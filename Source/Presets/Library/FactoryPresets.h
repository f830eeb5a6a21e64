#pragma once

#include "Presets/PresetEntry.h"

#include <string_view>

// The presets that ship with the plug-in: an embedded document, and a table for when that cannot be used.
// Any thread but the audio thread.

namespace fendracor
{

std::string_view embeddedFactoryDocument();

/** The document's presets, sorted, or failing that the table's, in its own order. */
PresetEntries loadFactoryPresets (std::string_view document);

/** Appends the document's presets and sorts the whole list. False if the document had none. */
bool loadFactoryPresetsFromXml (std::string_view document, PresetEntries& presets);

bool isFactoryPresetName (const juce::String& name);

} // namespace fendracor
