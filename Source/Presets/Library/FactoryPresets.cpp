/*
 * Builds the factory preset list from an XML document, or from a fixed table when the document
 * gives no usable preset. A document is parsed, its root tag checked, its elements converted one
 * by one, and then the whole list is sorted; the table is taken in its own order. The table has a
 * second use, whatever source the presets came from: its names are the ones isFactoryPresetName
 * reports.
 */
#include "Presets/Library/FactoryPresets.h"

#include "Support/Guard.h"
#include "Support/ParameterIDs.h"
#include "Support/SafeRead.h"

#include <BinaryData.h>

namespace fendracor
{
namespace
{

// The table fills these members by position, so a member added or moved here changes the meaning
// of the rows.
struct BuiltInPreset
{
    const char* name;
    const char* category;
    float threshold, range, hold, release, curve, knee, hysteresis;
    bool reverse;
};

// PresetList refuses to save under these names, so taking out a row also frees its name, even
// where the presets came from the document.
constexpr BuiltInPreset builtInPresets[] {
    { "Default", "Basic", -12, 0, 50, 50, 0, 0, 0, false },
    { "Vocal Gate", "Vocal", -20, -20, 60, 130, 0, 0, 3, false },
    { "Vocal Clean", "Vocal", -18, -15, 60, 150, -0.2f, 3, 4, false },
    { "Vocal Reverse", "Vocal", -20, -30, 15, 120, -0.2f, 0, 4, true },
    { "Drum Gate", "Drums", -15, -75, 5, 50, 0.3f, 1, 2, false },
    { "Kick Drum", "Drums", -12, -70, 60, 120, 0.5f, 0.8f, 1.5f, false },
    { "Snare Drum", "Drums", -10, -15, 45, 100, 0.2f, 1.2f, 2.5f, false },
    { "Hi-Hat", "Drums", -10, -45, 12, 80, -0.1f, 2.5f, 3.5f, false },
    { "Drum Reverse", "Drums", -15, -40, 8, 80, 0.2f, 1.5f, 2.5f, true },
    { "Electric Guitar", "Guitar", -45, -20, 100, 120, 0.1f, 2, 3, false },
    { "Acoustic Guitar", "Guitar", -25, -35, 15, 180, -0.3f, 0, 4.5f, false },
    { "Piano", "Keys", -40, -20, 80, 250, -0.4f, 4, 5, false },
    { "Synth Lead", "Keys", -16, -45, 100, 160, 0.4f, 1, 1.5f, false },
    { "Soft Gate", "Effects", -45, -10, 100, 200, -0.3f, 3, 4, false },
    { "Hard Gate", "Effects", -10, -80, 50, 20, 0.5f, 0.5f, 1, false },
    { "Ambient", "Effects", -30, -20, 100, 500, -0.5f, 0, 5, false },
    { "Ambient Reverse", "Effects", -25, -15, 60, 300, -0.3f, 4, 4.5f, true },
    { "Tight Kick", "Drums", -10, -75, 50.7f, 191, 0, 0, 0, false },
    { "Kick-Tight1", "Drums", -8.2f, -75, 48.4f, 130.2f, 0, 0, 0, false },
    { "Kick-Jazz", "Drums", -11, -75, 89.1f, 183.3f, 12, 0, 0, false },
    { "Hi-Hat-Reverse", "Drums", -12, -47.4f, 50, 50, 0, 0, 0, true },
    { "Snare-ghostnote", "Drums", -8.5f, -13.9f, 50, 156.6f, 12, 0, 0, false },
    { "Snare-Deep", "Drums", -11.9f, -71.9f, 72.8f, 109.8f, 0, 0, 0, false },
    { "Snare-Deep2", "Drums", -8.5f, -21.2f, 50, 156.6f, 12, 0, 0, false },
    { "Snare-Deep3", "Drums", -8.5f, -21.2f, 26.4f, 137.8f, -12, 0, 0, false },
    { "Snare-Deep4", "Drums", -8.5f, -75, 47.8f, 137.8f, -12, 0, 0, false },
};

void addFactoryPreset (const BuiltInPreset& values, PresetEntries& presets)
{
    presets.push_back ({ values.name,
                         { PresetTag::preset,
                           { { ParamID::threshold, (double) values.threshold },
                             { ParamID::range, (double) values.range },
                             { ParamID::attack, (double) 0.1f },
                             { ParamID::hold, (double) values.hold },
                             { ParamID::release, (double) values.release },
                             { ParamID::curve, (double) values.curve },
                             { ParamID::knee, (double) values.knee },
                             { ParamID::hysteresis, (double) values.hysteresis },
                             { ParamID::accent, 0.0 },
                             { ParamID::actGain, 0.0 },
                             { ParamID::detect, 1.0 },
                             { ParamID::reverse, values.reverse },
                             { PresetKey::category, values.category } } } });
}

/** Hosts remember programs by number, so this order must not change. */
bool comparePresetOrder (const PresetEntry& a, const PresetEntry& b)
{
    // False sorts before true, so the default comes first and the rest follow without regard to
    // case: "Piano", the default and "ambient" become the default, "ambient", "Piano".
    const auto rank = [] (const PresetEntry& entry)
    { return std::pair (entry.name != defaultPresetName, entry.name.toLowerCase()); };

    return rank (a) < rank (b);
}

PresetEntry readFactoryPreset (const juce::ValueTree& element)
{
    // A new tree, so that removing keys leaves the document's element as it was. Only properties
    // are copied, not child elements.
    juce::ValueTree preset (PresetTag::preset);
    preset.copyPropertiesFrom (element, nullptr);

    // How the window looks is not a preset's business.
    for (const auto* key : { ParamID::theme, ParamID::vertexDensity, ParamID::faderOpacity, ParamID::bufferSize })
        preset.removeProperty (key, nullptr);

    preset.setProperty (PresetKey::category, element.getProperty (PresetKey::category, "All"), nullptr);
    return { element[PresetKey::name].toString(), preset };
}

bool appendDocument (std::string_view document, PresetEntries& presets)
{
    juce::Logger::writeToLog ("Factory presets loaded from BinaryData");
    const auto root = parseXmlSafely (document);

    // Both failures return before the caller's list is touched.
    if (root == nullptr || root->getTagName() != PresetTag::list)
    {
        juce::Logger::writeToLog (root == nullptr ? "Failed to parse factory presets XML data"
                                                  : "Invalid factory presets XML structure");
        return false;
    }

    int count = 0;

    for (const auto& element : toValueTree (*root))
    {
        const auto entry = readFactoryPreset (element);

        // The type is checked on the element, since readFactoryPreset gives its result the preset
        // type whatever it was given.
        if (! element.hasType (PresetTag::preset) || entry.name.isEmpty())
            continue;

        presets.push_back (entry);
        ++count;
        juce::Logger::writeToLog ("Loaded factory preset: " + entry.name
                                  + " (category: " + entry.preset[PresetKey::category].toString() + ")");
    }

    // Sorts what the caller already had together with the new entries, so on a reload the user's
    // presets in PresetList may move too.
    std::ranges::sort (presets, comparePresetOrder);
    juce::Logger::writeToLog ("Loaded " + juce::String (count) + " factory presets from XML");
    // A well-formed list without a usable preset counts as a failure, which sends
    // loadFactoryPresets to the table.
    return count > 0;
}

} // namespace

std::string_view embeddedFactoryDocument()
{
    // The view points at data built into the binary, so it meets PresetList's demand that the
    // document outlive the list.
    return { BinaryData::factory_presets_xml, (size_t) BinaryData::factory_presets_xmlSize };
}

PresetEntries loadFactoryPresets (std::string_view document)
{
    if (PresetEntries presets; loadFactoryPresetsFromXml (document, presets))
    {
        juce::Logger::writeToLog ("Factory presets loaded from XML file");
        return presets;
    }

    juce::Logger::writeToLog ("Failed to load factory presets from XML, using hardcoded presets");
    // Starts from a new list: the one above belongs to the if statement, so nothing gathered
    // before a failure mixes with the table.
    PresetEntries presets;

    for (const auto& values : builtInPresets)
        addFactoryPreset (values, presets);

    return presets;
}

bool loadFactoryPresetsFromXml (std::string_view document, PresetEntries& presets)
{
    return guardedOr (false, failureOf ("Factory presets XML load"),
                      [&] { return appendDocument (document, presets); });
}

bool isFactoryPresetName (const juce::String& name)
{
    // An exact comparison, case included: "Default" matches and "default" does not.
    return std::ranges::any_of (builtInPresets, [&] (const auto& preset) { return name == preset.name; });
}

} // namespace fendracor
