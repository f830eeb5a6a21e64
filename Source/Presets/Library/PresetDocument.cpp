/*
 * Turns presets into single XML files and back, and works out the names of those files. A document
 * carries its description (name, category, version and perhaps a creation time) and the parameter
 * values side by side, as attributes of one element. Reading the values therefore has to strip the
 * description again, so a new description key must also join the list in readPresetValues.
 */
#include "Presets/Library/PresetDocument.h"

#include "Presets/PresetEntry.h"
#include "Presets/Snapshots.h"
#include "Support/SafeRead.h"

namespace fendracor
{
namespace
{

constexpr auto versionKey = "version", createdKey = "created", modifiedKey = "modified";

} // namespace

juce::String sanitizeFileName (const juce::String& name)
{
    // Both strings must stay equally long, ten characters here, since each character is replaced
    // by the one at its position: "Kick: Tight?" becomes "Kick__Tight_".
    return name.replaceCharacters ("/\\:*?\"<>| ", "__________");
}

juce::String presetFileName (const juce::String& name, const juce::String& suffix)
{
    const auto ending = suffix + presetFileExtension;
    // With ".qzp" alone the name has 240 - 4 = 236 bytes, so 130 characters of two bytes each, 260
    // in all, are cut to 118.
    const auto room = longestPresetFileName - (int) ending.getNumBytesAsUTF8();
    const auto whole = sanitizeFileName (name);

    if ((int) whole.getNumBytesAsUTF8() <= room)
        return whole + ending;

    // Whole characters only: a cut inside one would leave bytes that are no UTF-8.
    int bytes = 0, numCharacters = 0;

    for (auto character = whole.getCharPointer(); ! character.isEmpty(); ++numCharacters)
    {
        bytes += (int) juce::CharPointer_UTF8::getBytesRequiredFor (character.getAndAdvance());

        // Leaving here skips the loop's increment, so the character that did not fit is not
        // counted.
        if (bytes > room)
            break;
    }

    return whole.substring (0, numCharacters) + ending;
}

juce::File entryIn (const juce::File& folder, const juce::String& name)
{
    // The folder starts the path, so the tilde of "~kick.qzp" is an ordinary character in it.
    return juce::File::addTrailingSeparator (folder.getFullPathName()) + name;
}

bool ensureDirectoryExists (const juce::File& folder)
{
    if (folder.exists())
        return true;

    const auto result = folder.createDirectory();

    if (result.failed())
        juce::Logger::writeToLog ("Failed to create directory: " + folder.getFullPathName() + " - "
                                  + result.getErrorMessage());

    return result.wasOk();
}

std::unique_ptr<juce::XmlElement> makePresetDocument (const juce::String& name, const juce::String& category,
                                                      std::optional<juce::Time> created, const juce::ValueTree& values)
{
    auto document = std::make_unique<juce::XmlElement> (PresetTag::preset);
    document->setAttribute (PresetKey::name, name);
    document->setAttribute (PresetKey::category, category);
    document->setAttribute (versionKey, "1.0");

    if (created.has_value())
        document->setAttribute (createdKey, created->toISO8601 (true));

    for (int i = 0; i < values.getNumProperties(); ++i)
        document->setAttribute (values.getPropertyName (i), values[values.getPropertyName (i)].toString());

    return document;
}

juce::String readPresetName (const juce::File& file)
{
    const auto document = readXmlFile (file);
    return document != nullptr ? document->getStringAttribute (PresetKey::name) : juce::String();
}

bool readPresetValues (const juce::File& file, juce::ValueTree& target)
{
    const auto document = readXmlFile (file);

    if (document == nullptr)
    {
        juce::Logger::writeToLog (
            (file.existsAsFile() ? "Failed to parse preset file: " : "Preset file does not exist: ")
            + file.getFullPathName());
        return false;
    }

    juce::ValueTree snapshot (snapshotType);
    snapshot.copyPropertiesFrom (toValueTree (*document), nullptr);

    for (const auto* key : { PresetKey::name, PresetKey::category, versionKey, createdKey, modifiedKey })
        snapshot.removeProperty (key, nullptr);

    // Points the target at the new tree; other ValueTree objects that share its old one are not
    // changed. A failed read returns earlier, and the caller keeps what it had.
    target = snapshot;
    juce::Logger::writeToLog ("Preset loaded from file: " + file.getFullPathName());
    return true;
}

} // namespace fendracor
