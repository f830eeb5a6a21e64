#pragma once

#include "Host/DrumLoop.h"
#include "Processor/PluginProcessor.h"

#include <benchmark/benchmark.h>

// Costs are given in yardsticks. The audio's is the time of one gainToDecibels and one decibelsToGain for each
// frame; the drawing's that of one drawImageAt of a translucent image onto an opaque one of the same size.
// A ratio within one run says the same on a busy machine as on an idle one.

namespace fendracor
{

/** A prepared processor that gates the drum loop, with the transport rolling. */
struct DrumTrack : private juce::AudioPlayHead
{
    static constexpr int blockSize = 512;

    explicit DrumTrack (double sampleRate = 48000.0);

    void set (const char* id, float value);

    PluginProcessor processor;

private:
    juce::Optional<PositionInfo> getPosition() const override;
};

/** Plays the drum loop through the tracks, taking turns with the yardstick, and reports the cost of a stereo frame.
    Only processBlock is timed. betweenBlocks does what other threads would do meanwhile.
*/
template <typename Sample>
void measureFrameCost (benchmark::State& state, std::span<DrumTrack> tracks,
                       const std::function<void()>& betweenBlocks = {});

/** Runs the work on the message thread, taking turns with the drawing yardstick for a picture of that size, and
    reports the median cost of the work. Only the work is timed: betweenTurns does what other threads would do.
*/
void measureDrawingCost (benchmark::State& state, juce::Rectangle<int> area, const std::function<void()>& work,
                         const std::function<void()>& betweenTurns = {});

} // namespace fendracor
