/*
 * Serves the host's program calls from the factory presets, keeping the loaded presets in a cache
 * by name. A change runs from setCurrentProgram() to loadProgram(), which takes the preset from
 * the cache or the library, applies it and resets the gate. The host is then told by posted calls,
 * which hold a weak reference because this object may be gone when they run.
 */
#include "Processor/HostPrograms.h"

#include "Presets/PresetManager.h"
#include "Processor/PluginProcessor.h"
#include "Support/ParameterIDs.h"

#include <thread>

namespace fendracor
{
namespace
{

/** Tells the host of a value that is in force already. Not as a gesture: a host may load another program on another
    thread at the same time, with gestures on the same parameters, and a parameter has one gesture at a time.
*/
void announceValue (juce::AudioProcessorValueTreeState& state, const char* id)
{
    if (auto* parameter = state.getParameter (id))
        parameter->sendValueChangedMessageToListeners (parameter->getValue());
}

} // namespace

HostPrograms::HostPrograms (PluginProcessor& owner) : processor (owner) {}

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

    // Fills the cache late if the library had no presets at the first registration.
    if (numNames > 0 && isCacheEmpty())
        registerNativePresets();

    return std::max (numNames, 1);
}

juce::String HostPrograms::getProgramName (int index)
{
    const auto names = getNamesWithReload();
    // The cleaning is for the host's eyes: "Kick: Hard" is offered as "Kick Hard", while
    // loadProgram() looks the preset up by its uncleaned name.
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

                 // With an empty library getNumPrograms() still answers 1, so index 0 passes here
                 // and is turned away in loadProgram().
                 if (! juce::isPositiveAndBelow (index, getNumPrograms()))
                 {
                     juce::Logger::writeToLog ("Invalid program index: " + juce::String (index));
                     return;
                 }

                 // Off the message thread the program can be loaded right here, but the name and
                 // the editor belong to the message thread, so showing them is posted. The name is
                 // captured by value, since this call will have returned by then.
                 if (! juce::MessageManager::existsAndIsCurrentThread())
                 {
                     if (const auto name = loadProgram (index); name.isNotEmpty())
                     {
                         juce::MessageManager::callAsync (
                             [programs = self, name]
                             {
                                 if (auto* alive = programs.get())
                                     alive->showProgramInForce (name);
                             });
                         updateHostDisplay();
                     }

                     return;
                 }

                 // JUCE's wrapper tells the host of each change made on the message thread at once, from inside the
                 // host's own call; changes made on another thread it only queues for the host. So the program is
                 // loaded on a thread of its own, in force on return, and the host hears it once its call is over.
                 juce::String name;
                 // The inner guard is needed because an exception that leaves a thread's function
                 // ends the process. Joining makes it sound to write to name by reference. The
                 // message thread stands still meanwhile, so nothing in loadProgram() may wait for
                 // it, and this thread must not hold changeLock here, or the join would never end.
                 std::thread ([&] { guarded (failureOf ("setCurrentProgram"), [&] { name = loadProgram (index); }); })
                     .join();

                 // An empty name means that nothing was loaded, so the name shown before stays.
                 if (name.isNotEmpty())
                 {
                     showProgramInForce (name);
                     announceValues();
                     updateHostDisplay();
                 }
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
    // Held over the whole refill, so that no other thread finds the cache half full. findPreset()
    // takes the same lock again, which a juce::CriticalSection allows on one thread.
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

    // A preset that fails to load is not cached, so the next request tries the library again.
    // Copies of a ValueTree share their data: whoever gets one from here must only read it, or the
    // cached preset changes too.
    if (processor.presetManager.loadPreset (name, preset))
        programCache.emplace (name, preset);

    return preset;
}

juce::String HostPrograms::loadProgram (int index)
{
    const juce::ScopedLock lock (changeLock);
    // Recorded before the checks, so getCurrentProgram() reports the index asked for even when its
    // preset cannot be loaded.
    currentProgramIndex = index;
    const auto names = processor.presetManager.getFactoryPresetNames();

    if (index >= names.size())
    {
        juce::Logger::writeToLog ("Index out of range for preset names");
        return {};
    }

    const auto& name = names[index];
    juce::Logger::writeToLog ("Loading preset: " + name);

    // An exception becomes an invalid tree, which the check below handles like a preset that was
    // not found.
    const auto preset = guardedOr (
        juce::ValueTree(),
        { "setCurrentProgram: Exception loading preset: ", "setCurrentProgram: Unknown exception loading preset" },
        [&] { return findPreset (name); });

    if (! preset.isValid())
    {
        juce::Logger::writeToLog ("Preset state is invalid for: " + name);
        return {};
    }

    applyCoreKeys (processor.parameters, preset, factoryPresetDefaults, setParameterValueWithGesture);
    // Comes after the parameters are applied, because the reset reads the range in force.
    processor.resetGateState();
    juce::Logger::writeToLog ("DAW native preset loaded: " + name);
    return name;
}

void HostPrograms::updateHostDisplay()
{
    juce::MessageManager::callAsync (
        [programs = self]
        {
            if (auto* alive = programs.get())
                alive->processor.updateHostDisplay();
        });
}

void HostPrograms::announceValues()
{
    juce::MessageManager::callAsync (
        [programs = self]
        {
            auto* alive = programs.get();

            if (alive == nullptr)
                return;

            // The values in force now, which may already be the host's own again.
            for (const auto& key : factoryPresetDefaults)
                announceValue (alive->processor.parameters, key.key);

            announceValue (alive->processor.parameters, ParamID::reverse);
        });
}

void HostPrograms::showProgramInForce (const juce::String& name)
{
    // Set before the editor is told, so that it finds the new name if it asks for it. There may be
    // no editor.
    processor.presetInForceName = name;

    if (auto* editor = processor.getEditorLink())
        editor->presetInForceChanged();
}

} // namespace fendracor
