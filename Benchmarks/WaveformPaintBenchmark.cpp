#include "Displays/Waveform/WaveformComponent.h"
#include "Processor/PluginProcessor.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

#include <benchmark/benchmark.h>

// One refresh of the waveform, which has 16 ms. Loud noise on all three traces is the most that it has to draw.

namespace fendracor
{
namespace
{

constexpr int width = 1000, height = 441;
constexpr int samplesPerTick = 768;

void feedNoise (WaveformFeed& waveform, int numSamples, juce::Random& random)
{
    std::vector<float> noise ((std::size_t) numSamples);
    std::ranges::generate (noise, [&] { return 2.0f * random.nextFloat() - 1.0f; });

    waveform.setPlaying (true);
    waveform.pushInputSample (noise);
    waveform.pushOutputSample (noise);
    waveform.pushFaderGain (noise);
    waveform.pushSidechainSample (noise);
}

void waveformPaint (benchmark::State& state, VertexDensityMode density, bool focus)
{
    PluginProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    processor.selectSidechainSource (SidechainSource::ext);
    setParameterValueWithGesture (processor.parameters, ParamID::range, -30.0f);
    setParameterValueWithGesture (processor.parameters, ParamID::release, 200.0f);

    WaveformComponent waveform (processor);
    waveform.setSize (width, height);
    waveform.refreshDisplaySize();
    waveform.setVertexDensity (density);

    juce::Random random (1);
    feedNoise (waveform, 30000, random);
    waveform.setFocusMode (focus);

    // Painted through a parent, so that the copy from the buffered image counts too.
    juce::Component window;
    window.setSize (width, height);
    window.addAndMakeVisible (waveform);
    juce::Image screen (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

    for ([[maybe_unused]] const auto iteration : state)
    {
        feedNoise (waveform, samplesPerTick, random);
        waveform.timerCallback();

        juce::Graphics g (screen);
        window.paintEntireComponent (g, true);
    }
}

BENCHMARK_CAPTURE (waveformPaint, high, VertexDensityMode::High, false)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (waveformPaint, medium, VertexDensityMode::Medium, false)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (waveformPaint, low, VertexDensityMode::Low, false)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (waveformPaint, focus, VertexDensityMode::High, true)->Unit (benchmark::kMillisecond);

} // namespace
} // namespace fendracor
