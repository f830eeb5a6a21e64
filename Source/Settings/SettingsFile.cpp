#include "Settings/SettingsFile.h"

#include "Support/Guard.h"
#include "Support/SafeRead.h"
#include "Support/SafeWrite.h"

namespace fendracor
{
namespace
{

constexpr auto rootTag = "PROPERTIES";

// A property set searches all its keys for each one that it takes, so a huge file would stall the host.
constexpr int maxKeys = 1000;

} // namespace

SettingsFile::SettingsFile (const juce::File& location, int millisecondsBeforeSaving)
    : file (location), saveDelayMs (millisecondsBeforeSaving)
{
    if (file.getSize() > 0)
        holdsUnreadableFile = ! guardedOr (false, failureOf ("GlobalSettings load"), [this] { return load(); });
}

bool SettingsFile::saveIfNeeded()
{
    const juce::ScopedLock scope (getLock());

    if (changed)
        changed = ! guardedOr (false, failureOf ("GlobalSettings save"), [this] { return write(); });

    return ! changed;
}

bool SettingsFile::needsToBeSaved() const
{
    const juce::ScopedLock scope (getLock());
    return changed;
}

void SettingsFile::propertyChanged()
{
    const juce::ScopedLock scope (getLock());
    changed = true;

    // Without JUCE running there is no timer to wait for.
    if (juce::MessageManager::getInstanceWithoutCreating() == nullptr)
    {
        saveIfNeeded();
        return;
    }

    if (! saveTimer.has_value())
    {
        saveTimer.emplace (
            [this]
            {
                const juce::ScopedLock timerScope (getLock());
                saveTimer->stopTimer();
                saveIfNeeded();
            });

        shutdownHook.arm();
    }

    saveTimer->startTimer (saveDelayMs);
}

bool SettingsFile::load()
{
    const auto root = readXmlFile (file);

    // Tags match in any case, as JUCE's own reader has it, but without its search, which asserts on such a match.
    const auto isTagged = [] (const juce::XmlElement& element, const char* tag)
    { return element.getTagName().equalsIgnoreCase (tag); };

    if (root == nullptr || ! isTagged (*root, rootTag) || root->getNumChildElements() > maxKeys)
        return false;

    for (const auto* entry : root->getChildIterator())
        if (const auto& key = entry->getStringAttribute ("name"); isTagged (*entry, "VALUE") && key.isNotEmpty())
            getAllProperties().set (key, entry->getStringAttribute ("val"));

    return true;
}

bool SettingsFile::write()
{
    if (holdsUnreadableFile && file.existsAsFile() && ! moveUnreadableFileAside (file))
        return false;

    holdsUnreadableFile = false;

    if (file.getParentDirectory().createDirectory().wasOk() && writeXmlFile (file, *createXml (rootTag)))
        return true;

    juce::Logger::writeToLog ("GlobalSettings: Failed to save " + file.getFullPathName());
    return false;
}

void SettingsFile::finishSaving()
{
    const juce::ScopedLock scope (getLock());
    saveTimer.reset();
    saveIfNeeded();
}

} // namespace fendracor
