/*
 * Splits a factory list into one preset file per named entry, taking the list from the source file
 * or, only where no such file exists, from the given document.
 */
#include "Presets/Library/FactoryExport.h"

#include "Presets/Library/PresetDocument.h"
#include "Presets/PresetEntry.h"
#include "Support/SafeRead.h"
#include "Support/SafeWrite.h"

namespace fendracor
{
namespace
{

std::unique_ptr<juce::XmlElement> readSource (const juce::File& source, std::string_view document)
{
    // A source that exists but does not parse gives null, with no fallback to the document.
    if (source.existsAsFile())
        return readXmlFile (source);

    juce::Logger::writeToLog ("Factory presets XML not found: " + source.getFullPathName());
    return parseXmlSafely (document);
}

} // namespace

bool exportFactoryPresets (const juce::File& source, std::string_view document, const juce::File& folder)
{
    const auto root = readSource (source, document);

    if (root == nullptr)
    {
        juce::Logger::writeToLog ("Failed to parse factory presets XML");
        return false;
    }

    int numPresets = 0, numWritten = 0;

    for (const auto& preset : toValueTree (*root))
    {
        const auto name = preset[PresetKey::name].toString();

        if (name.isEmpty())
            continue;

        ++numPresets;

        // The preset's own properties are written after these arguments, so a category of its own
        // replaces the factory one.
        if (writeXmlFile (entryIn (folder, presetFileName (name)),
                          *makePresetDocument (name, PresetCategory::factory, std::nullopt, preset)))
            ++numWritten;
    }

    juce::Logger::writeToLog ("Restored " + juce::String (numWritten) + " factory presets");
    // Unnamed entries do not count: three named and one unnamed give true once three files are
    // written.
    return numWritten > 0 && numWritten == numPresets;
}

} // namespace fendracor
