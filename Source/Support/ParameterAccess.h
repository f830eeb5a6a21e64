#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Reading and writing parameters in their own units. Every write goes through the parameter object, so the
// host, the controls, the saved state and the sound cannot disagree. Not for the audio thread.

namespace fendracor
{

/** A number, a boolean or the number at the start of a text. Anything else, or a non-finite result, is the fallback. */
float getFloatFromVar (const juce::var& value, float fallback);

/** The value in force, or the fallback when there is no such parameter. */
float getParameterValue (const juce::AudioProcessorValueTreeState& state, juce::StringRef id, float fallback = 0.0f);

bool isParameterOn (const juce::AudioProcessorValueTreeState& state, juce::StringRef id);

/** Sets a parameter as one complete host gesture. A value outside the range takes the nearer end;
    a non-finite value or an unknown ID does nothing.
*/
void setParameterValueWithGesture (juce::AudioProcessorValueTreeState& state, const juce::String& id, float value);

/** The same, but leaves a parameter alone that already has the value. */
void setParameterIfChanged (juce::AudioProcessorValueTreeState& state, const juce::String& id, float value);

float limitToRange (const juce::RangedAudioParameter& parameter, float value);

} // namespace fendracor
