#include "Processor/HostPrograms.h"

#include "Presets/PresetManager.h"
#include "Processor/PluginProcessor.h"

namespace fendracor
{

HostPrograms::HostPrograms (PluginProcessor& owner, DeferredWork& ownersDeferredWork)
    : processor (owner), deferredWork (ownersDeferredWork)
{
}

void HostPrograms::registerNativePresets()
{
    const juce::String failure = "Failed to register factory presets as native presets: ";

    guarded ({ failure, failure + "Unknown exception" },
             [this]
             {
                 const auto names = processor.presetManager.getFactoryPresetNames();
                 const auto subject = juce::String (names.size()) + " factory presets as DAW native presets";

                 juce::Logger::writeToLog ("Registering " + subject);
                 fillCache (names);
                 juce::Logger::writeToLog ("Successfully registered " + subject);
                 updateHostDisplay();
             });
}

int HostPrograms::getNumPrograms()
{
    const auto numNames = getNamesWithReload().size();

    if (numNames > 0 && isCacheEmpty())
        registerNativePresets();

    return std::max (numNames, 1);
}

juce::String HostPrograms::getProgramName (int index)
{
    const auto names = getNamesWithReload();
    const auto exists = juce::isPositiveAndBelow (index, names.size());

    // Hosts make file names of these.
    const auto name = exists ? names[index].removeCharacters ("<>:\"/\\|?*").trim() : defaultPresetName;

    juce::Logger::writeToLog ("getProgramName(" + juce::String (index) + ") = " + name
                              + (exists ? "" : " (out of range)"));
    return name;
}

void HostPrograms::setCurrentProgram (int index)
{
    guarded (failureOf ("setCurrentProgram"),
             [&]
             {
                 juce::Logger::writeToLog ("setCurrentProgram called with index: " + juce::String (index));

                 if (juce::isPositiveAndBelow (index, getNumPrograms()))
                     loadProgram (index);
                 else
                     juce::Logger::writeToLog ("Invalid program index: " + juce::String (index));
             });
}

juce::StringArray HostPrograms::getNamesWithReload()
{
    auto& library = processor.presetManager;

    if (auto names = library.getFactoryPresetNames(); ! names.isEmpty())
        return names;

    library.reloadFactoryPresets();
    return library.getFactoryPresetNames();
}

void HostPrograms::fillCache (const juce::StringArray& names)
{
    const juce::ScopedLock lock (programCacheLock);
    programCache.clear();

    for (const auto& name : names)
        if (findPreset (name).isValid())
            juce::Logger::writeToLog ("Registered DAW native preset: " + name);
}

bool HostPrograms::isCacheEmpty() const
{
    const juce::ScopedLock lock (programCacheLock);
    return programCache.empty();
}

juce::ValueTree HostPrograms::findPreset (const juce::String& name)
{
    const juce::ScopedLock lock (programCacheLock);

    if (const auto cached = programCache.find (name); cached != programCache.end())
        return cached->second;

    juce::ValueTree preset;

    if (processor.presetManager.loadPreset (name, preset))
        programCache.emplace (name, preset);

    return preset;
}

void HostPrograms::loadProgram (int index)
{
    const juce::ScopedLock lock (changeLock);
    currentProgramIndex = index;
    const auto names = processor.presetManager.getFactoryPresetNames();

    if (index >= names.size())
    {
        juce::Logger::writeToLog ("Index out of range for preset names");
        return;
    }

    const auto& name = names[index];
    juce::Logger::writeToLog ("Loading preset: " + name);

    const auto preset = guardedOr (
        juce::ValueTree(),
        { "setCurrentProgram: Exception loading preset: ", "setCurrentProgram: Unknown exception loading preset" },
        [&] { return findPreset (name); });

    if (! preset.isValid())
    {
        juce::Logger::writeToLog ("Preset state is invalid for: " + name);
        return;
    }

    applyCoreKeys (processor.parameters, preset, factoryPresetDefaults, setParameterValueWithGesture);
    processor.resetGateState();
    updateHostDisplay();
    juce::Logger::writeToLog ("DAW native preset loaded: " + name);
}

void HostPrograms::updateHostDisplay()
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        processor.updateHostDisplay();
    else
        deferredWork.request (DeferredWork::programsChanged);
}

} // namespace fendracor
