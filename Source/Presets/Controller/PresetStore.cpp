/*
 * Keeps a factory tree and a user tree in memory, both filled from XML files, and writes only the
 * user's tree back. The reader builds a fresh tree and puts it in place once the file is parsed,
 * so a failed read leaves the presets as they were. Saving reads the user's file again, replaces
 * one entry in a copy of the tree, writes that copy and only then adopts it, so memory does not
 * run ahead of the file.
 */
#include "Presets/Controller/PresetStore.h"

#include "Presets/Controller/ControllerPreset.h"
#include "Presets/PresetEntry.h"
#include "Support/Guard.h"
#include "Support/SafeRead.h"
#include "Support/SafeWrite.h"

namespace fendracor
{
namespace
{

bool loadPresetsFromFile (juce::ValueTree& presets, const juce::File& file)
{
    const auto load = [&]
    {
        const auto root = readXmlFile (file);

        if (root == nullptr)
        {
            juce::Logger::writeToLog ("Failed to parse XML file: " + file.getFullPathName());
            return false;
        }

        // Takes over the old tree's type, since the assignment below replaces the whole tree, type
        // included.
        juce::ValueTree loaded (presets.getType());

        for (const auto* element : root->getChildIterator())
            if (! element->isTextElement())
                loaded.appendChild (presetFromXml (*element), nullptr);

        presets = loaded;
        juce::Logger::writeToLog ("Presets loaded from file: " + file.getFullPathName());
        return true;
    };

    return guardedOr (false, { "Failed to load presets from file: ", {} }, load);
}

bool savePresetsToFile (const juce::ValueTree& presets, const juce::File& file)
{
    const auto save = [&]
    {
        // Counting down from 3 children visits 2, 1 and 0, and each goes to the front, so the file
        // keeps the tree's order.
        juce::XmlElement root (PresetTag::list);

        // Backwards, since appending to an XmlElement walks all of its children.
        for (int i = presets.getNumChildren(); --i >= 0;)
            root.prependChildElement (presetToXml (presets.getChild (i)).release());

        return file.getParentDirectory().createDirectory().wasOk() && writeXmlFile (file, root);
    };

    return guardedOr (false, { "Failed to save presets to file: ", {} }, save);
}

} // namespace

NewPresetController::PresetStore::PresetStore (const PresetFolders& folders)
    : factoryFile (folders.plugIn.getChildFile ("Fendracor_FactoryPresets.xml")),
      userFile (folders.documents.getChildFile ("Fendracor").getChildFile ("UserPresets.xml"))
{
    // The default goes in first, so that a factory file that cannot be read still leaves a preset.
    // A file that can be read replaces the whole tree, default included.
    createDefaultPreset();
    loadFactoryPresets();
    loadUserPresets();
}

juce::ValueTree NewPresetController::PresetStore::findPreset (const juce::String& name) const
{
    // A factory preset hides a user preset of the same name.
    const auto factoryPreset = factoryPresets.getChildWithProperty (PresetKey::name, name);
    return factoryPreset.isValid() ? factoryPreset : userPresets.getChildWithProperty (PresetKey::name, name);
}

bool NewPresetController::PresetStore::savePreset (const juce::ValueTree& preset)
{
    const auto name = preset[PresetKey::name].toString();

    // An invalid tree has no properties, so it too yields an empty name and ends here; isValid
    // only picks the message.
    if (name.isEmpty())
    {
        juce::Logger::writeToLog (preset.isValid() ? "Preset name is empty" : "Invalid preset data");
        return false;
    }

    const auto saved =
        guardedOr (false, { "Failed to save preset: ", {} }, [&] { return replaceUserPreset (name, preset); });

    juce::Logger::writeToLog (saved ? "Preset saved: " + name
                                    : "Failed to write preset file: " + userFile.getFullPathName());
    return saved;
}

void NewPresetController::PresetStore::loadFactoryPresets()
{
    guarded ({ "Failed to load factory presets: ", {} },
             [this]
             {
                 if (factoryFile.exists())
                     loadPresetsFromFile (factoryPresets, factoryFile);
                 else
                     createDefaultPreset();

                 juce::Logger::writeToLog ("Factory presets loaded: " + juce::String (factoryPresets.getNumChildren()));
             });
}

void NewPresetController::PresetStore::loadUserPresets()
{
    guarded ({ "Failed to load user presets: ", {} },
             [this]
             {
                 if (userFile.exists())
                     loadPresetsFromFile (userPresets, userFile);

                 juce::Logger::writeToLog ("User presets loaded: " + juce::String (userPresets.getNumChildren()));
             });
}

void NewPresetController::PresetStore::createDefaultPreset()
{
    factoryPresets.appendChild (
        makeControllerPreset (defaultPresetName, PresetCategory::factory,
                              { { "gateThreshold", 0.5 }, { "gateAttack", 0.1 }, { "gateRelease", 0.1 } }),
        nullptr);

    juce::Logger::writeToLog ("Default factory presets created");
}

// After an unreadable file has been moved aside, userPresets still holds what was last read, and
// the new file is built from that.
bool NewPresetController::PresetStore::replaceUserPreset (const juce::String& name, const juce::ValueTree& preset)
{
    // Another instance may have saved since the file was last read.
    if (userFile.existsAsFile() && ! loadPresetsFromFile (userPresets, userFile)
        && ! moveUnreadableFileAside (userFile))
        return false;

    // A tree can have only one parent, so copies go in: appending the originals would take them
    // out of userPresets during the loop.
    juce::ValueTree updated (userPresets.getType());

    for (const auto& other : userPresets)
        if (other[PresetKey::name].toString() != name)
            updated.appendChild (other.createCopy(), nullptr);

    // The saved preset goes last, even as a replacement: A, B, C with a new B becomes A, C, B.
    updated.appendChild (preset.createCopy(), nullptr);

    if (! savePresetsToFile (updated, userFile))
        return false;

    userPresets = updated;
    return true;
}

} // namespace fendracor
