#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The .qzp format, one preset to a file, and the rule that names such a file. Any thread but the audio thread.

namespace fendracor
{

inline constexpr auto presetFileExtension = ".qzp";

/** Replaces spaces, and the characters that Windows forbids in a file name, by underscores. */
juce::String sanitizeFileName (const juce::String& name);

/** File systems take names of up to 255 bytes; a file that cannot be read is renamed with ".unreadable" added. */
inline constexpr int longestPresetFileName = 240;

/** The file name for a preset: its sanitized name, then the suffix and the extension. The name is cut short where
    the whole would be longer than longestPresetFileName bytes in UTF-8: the preset keeps its whole name inside the
    file, and only there is it read.
*/
juce::String presetFileName (const juce::String& name, const juce::String& suffix = {});

/** The entry of that very name. File::getChildFile would read a leading tilde as a home folder. */
juce::File entryIn (const juce::File& folder, const juce::String& name);

/** True if something, even a plain file, stands at the path afterwards. */
bool ensureDirectoryExists (const juce::File& folder);

/** The description, and then the tree's properties, which replace any attribute of the same name where it stands. */
std::unique_ptr<juce::XmlElement> makePresetDocument (const juce::String& name, const juce::String& category,
                                                      std::optional<juce::Time> created, const juce::ValueTree& values);

/** The name inside a preset file. Empty if it has none or cannot be read. */
juce::String readPresetName (const juce::File& file);

/** Makes the target a snapshot of everything in the file but its description, all as text. */
bool readPresetValues (const juce::File& file, juce::ValueTree& target);

} // namespace fendracor
