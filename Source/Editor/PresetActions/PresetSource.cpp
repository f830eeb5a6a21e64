/*
 * Finds a preset's values by name across the factory presets, the user files and the library's
 * preset list, and reports which of them answered. The free functions turn stored values into
 * usable ones: flags, names and flat property trees.
 */
#include "Editor/PresetActions/PresetSource.h"

#include "Presets/PresetManager.h"
#include "Support/ParameterAccess.h"

namespace fendracor
{

// Strings are trimmed and matched without case, so " Yes " is true, but "2" and "on" are false. A
// void var, as a missing property gives, is false.
bool varToBool (const juce::var& value)
{
    if (value.isBool() || value.isInt() || value.isInt64())
        return static_cast<bool> (value);

    // Narrowed to float first, so a double too small for a float, such as 1e-60, counts as zero.
    // NaN counts as true.
    if (value.isDouble())
        return std::abs ((float) static_cast<double> (value)) > 0.0f || std::isnan (static_cast<double> (value));

    if (value.isString())
    {
        const auto text = value.toString().trim().toLowerCase();
        return text == "true" || text == "1" || text == "yes";
    }

    return false;
}

void applyFlag (juce::AudioProcessorValueTreeState& parameters, const juce::ValueTree& values, const char* id)
{
    setParameterIfChanged (parameters, id, varToBool (values[id]) ? 1.0f : 0.0f);
}

// Returns the list's spelling, not the caller's: " KICK " finds "Kick". Without a match the result
// is empty.
juce::String findIgnoringCase (const juce::StringArray& names, const juce::String& name)
{
    // "kick" must not find "Kick" when both exist.
    const auto trimmed = name.trim();

    if (names.contains (trimmed))
        return trimmed;

    const auto index = names.indexOf (trimmed, true);
    return index >= 0 ? names[index] : juce::String();
}

// A direct child with id "x" and value 5 becomes the property x = 5. Children that lack either
// property are skipped, and of two with the same id the later wins.
juce::ValueTree flattenParameterState (const juce::ValueTree& state)
{
    juce::ValueTree values ("VALUES");

    for (const auto& child : state)
        if (child.hasProperty ("id") && child.hasProperty ("value"))
            values.setProperty (child["id"].toString(), child["value"], nullptr);

    return values;
}

bool PresetSource::isFactoryPreset (const juce::String& name) const
{
    return presetManager.getFactoryPresetNames().contains (name);
}

// A factory preset hides a user preset of the same name, unless loading it fails; the search then
// goes on among the user presets.
std::optional<FoundPreset> PresetSource::fetch (const juce::String& name) const
{
    juce::ValueTree values;

    if (isFactoryPreset (name) && presetManager.loadFactoryPreset (name, values))
        return FoundPreset { values, PresetOrigin::factory };

    return fetchUserPreset (name);
}

// The file comes before the list, which is asked when there is no file or it cannot be loaded.
std::optional<FoundPreset> PresetSource::fetchUserPreset (const juce::String& name) const
{
    juce::ValueTree values;
    const auto file = presetManager.findPresetFile (name);

    if (file.existsAsFile() && presetManager.loadPresetFromFile (file, values))
        return FoundPreset { values, PresetOrigin::userFile };

    if (presetManager.loadPreset (name, values))
        return FoundPreset { values, PresetOrigin::presetList };

    return std::nullopt;
}

} // namespace fendracor
