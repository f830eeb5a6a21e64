#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

namespace fendracor
{

class PresetManager;

/** A flag as preset files and snapshots hold it: a boolean, a number other than 0, or "true", "1" or "yes". */
bool varToBool (const juce::var& value);

/** Sets the on/off parameter of that ID from the tree's flag of the same name, read by varToBool. */
void applyFlag (juce::AudioProcessorValueTreeState& parameters, const juce::ValueTree& values, const char* id);

/** The name itself if the list holds it, else the first of the names that equals it ignoring case, in the list's
    spelling; empty if none does. The name is trimmed first.
*/
juce::String findIgnoringCase (const juce::StringArray& names, const juce::String& name);

/** A copy of the parameter state's values as one tree whose properties are the parameter IDs. */
juce::ValueTree flattenParameterState (const juce::ValueTree& state);

/** Where a preset was found. */
enum class PresetOrigin
{
    factory,
    userFile,
    presetList
};

struct FoundPreset
{
    juce::ValueTree values; ///< Parameter IDs with plain values
    PresetOrigin origin;
};

/** Finds presets by their exact names in the library, the way every load and preview does: a factory preset first,
    then the user's preset file, then the library's preset list. Message thread.
*/
class PresetSource
{
public:
    explicit PresetSource (PresetManager& library) : presetManager (library) {}

    bool isFactoryPreset (const juce::String& name) const;

    /** Nothing when no store has a readable preset of that name. */
    std::optional<FoundPreset> fetch (const juce::String& name) const;

    /** Like fetch, but only among the user's presets. */
    std::optional<FoundPreset> fetchUserPreset (const juce::String& name) const;

    PresetManager& presetManager;
};

} // namespace fendracor
