/*
 * Reduces the gate's parameters and the recorded traces to plain values for drawing: each setting
 * is made finite and in range, and the four traces are views into the history, two of them moved
 * while the transport is stopped.
 */
#include "Displays/Waveform/WaveformScene.h"

#include "Displays/Waveform/TraceHistory.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

/** A block's input is fed before the transport's state, so after a stop the input is about this far ahead. */
constexpr double stoppedShiftSeconds = 0.02;

} // namespace

GateShape GateShape::from (const juce::AudioProcessorValueTreeState& parameters)
{
    const auto read = [&] (const char* id)
    {
        const auto& parameter = *parameters.getParameter (id);
        const auto value = getParameterValue (parameters, id);
        // A NaN or an infinity gives the default, which JUCE holds as 0 to 1, so it is converted
        // to the parameter's own units.
        return std::isfinite (value) ? limitToRange (parameter, value)
                                     : parameter.convertFrom0to1 (parameter.getDefaultValue());
    };

    return { .thresholdDb = read (ParamID::threshold),
             .rangeDb = read (ParamID::range),
             .attackMs = read (ParamID::attack),
             .holdMs = read (ParamID::hold),
             .releaseMs = read (ParamID::release),
             .curve = read (ParamID::curve),
             .accentDb = read (ParamID::accent),
             .kneeDb = read (ParamID::knee) };
}

WaveformSamples WaveformSamples::from (const TraceHistory& history, const WaveformScene& scene)
{
    WaveformSamples samples { .input = history.view (Trace::input),
                              .output = history.view (Trace::output),
                              .faderGain = history.view (Trace::faderGain),
                              .sidechain = history.view (Trace::sidechain) };

    // The input and the fader gains move by the same amount and so stay aligned with each other:
    // at 48000 Hz, by 960 samples. Focus mode leaves them where they are.
    if (! scene.playing && ! scene.focus)
        for (auto* trace : { &samples.input, &samples.faderGain })
            *trace = trace->shiftedRight ((std::size_t) std::nearbyint (history.getSampleRate() * stoppedShiftSeconds));

    return samples;
}

} // namespace fendracor
