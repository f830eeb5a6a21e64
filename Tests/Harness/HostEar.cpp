/*
 * Records what a processor tells its listeners, in order of arrival, and answers questions from
 * that record. The callbacks for parameters pass through hear, which appends under the mutex.
 * idsOf filters the record by kind, and replay walks through it to find open gestures and stray
 * changes. Display updates are kept apart, as an atomic count.
 */
#include "Harness/HostEar.h"

#include <gtest/gtest.h>

namespace fendracor
{

HostEar::HostEar (juce::AudioProcessor& source) : processor (source)
{
    // The processor is held by reference and must outlive this object, which unregisters in its
    // destructor.
    processor.addListener (this);
}

HostEar::~HostEar()
{
    processor.removeListener (this);
}

juce::StringArray HostEar::changed() const
{
    return idsOf (Kind::change);
}

juce::StringArray HostEar::begun() const
{
    return idsOf (Kind::begin);
}

juce::String HostEar::gesturesOf (const juce::String& id) const
{
    const std::scoped_lock lock (mutex);
    juce::String gestures;

    // Two finished gestures read "+-+-", and one still open ends in "+".
    for (const auto& [kind, heardID] : heard)
        if (heardID == id && kind != Kind::change)
            gestures << (kind == Kind::begin ? "+" : "-");

    return gestures;
}

int HostEar::numGestures() const
{
    return idsOf (Kind::end).size();
}

int HostEar::numUpdates() const
{
    return updates;
}

std::set<juce::String> HostEar::open() const
{
    std::set<juce::String> openGestures;
    replay (openGestures);
    return openGestures;
}

int HostEar::numStrayChanges() const
{
    std::set<juce::String> openGestures;
    return replay (openGestures);
}

void HostEar::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float)
{
    hear (Kind::change, index);
}

void HostEar::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    hear (Kind::begin, index);
}

void HostEar::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    hear (Kind::end, index);
}

void HostEar::audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details)
{
    // EXPECT_TRUE does not return on failure, so the update is counted either way. The update must
    // also say that the program changed.
    EXPECT_TRUE (details.programChanged && juce::MessageManager::existsAndIsCurrentThread());
    ++updates;
}

void HostEar::hear (Kind kind, int index)
{
    // A parameter without an ID of its own is recorded by its index as text, such as "3". The name
    // is found before the lock is taken, so the mutex covers just the append.
    const auto* parameter = dynamic_cast<juce::HostedAudioProcessorParameter*> (processor.getParameters()[index]);
    const auto id = parameter != nullptr ? parameter->getParameterID() : juce::String (index);

    const std::scoped_lock lock (mutex);
    heard.push_back ({ kind, id });
}

juce::StringArray HostEar::idsOf (Kind kind) const
{
    const std::scoped_lock lock (mutex);
    juce::StringArray ids;

    for (const auto& [heardKind, id] : heard)
        if (heardKind == kind)
            ids.add (id);

    return ids;
}

int HostEar::replay (std::set<juce::String>& openGestures) const
{
    const std::scoped_lock lock (mutex);
    auto strays = 0;

    // Begin, change, end, change for one parameter gives one stray, the last change. Gestures do
    // not nest here: after two begins, a single end closes the parameter.
    for (const auto& [kind, id] : heard)
    {
        switch (kind)
        {
            case Kind::begin: openGestures.insert (id); break;
            case Kind::end: openGestures.erase (id); break;
            case Kind::change: strays += openGestures.contains (id) ? 0 : 1; break;
        }
    }

    return strays;
}

} // namespace fendracor
