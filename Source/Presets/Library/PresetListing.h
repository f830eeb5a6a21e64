#pragma once

#include <juce_core/juce_core.h>

// Walks folders of preset files. Entries come in the order in which Windows lists them, by name, on every
// platform. A missing folder is an empty one. Any thread but the audio thread.

namespace fendracor
{

juce::Array<juce::File> listSubFolders (const juce::File& folder);

/** The folder's own preset files, then those below each sub-folder. Links lead into no folder twice. */
juce::Array<juce::File> listPresetFiles (const juce::File& folder, bool recursive);

/** The names inside those files, duplicates included. Files without a readable name are left out. */
juce::StringArray listPresetNamesInDirectory (const juce::File& folder, bool recursive);

} // namespace fendracor
