#include "Displays/Waveform/WaveformComponent.h"
#include "Displays/WindowLookAndFeel.h"
#include "Processor/PluginProcessor.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"
#include "Yardstick.h"

// One refresh of the waveform, which has 16 ms while the host plays. Loud noise on every trace is the most that it
// has to draw. waveformPaint paints where an opaque window's picture goes on Linux: into a 32-bit image, which the
// window's peer clears before each paint when the X server shares memory with it, as servers on the same machine do.
// waveformPicture paints onto an opaque image, which leaves out that clearing and the blending copy: what remains
// is the timer's work and the drawing of the waveform's own picture. In the panel case an opaque side panel lies over
// part of the waveform, as the analyser and the sidechain settings do, so that the clip leaves that part out.

namespace fendracor
{
namespace
{

constexpr int width = 1000, height = 441;
constexpr int samplesPerTick = 768;

struct PaintCase
{
    VertexDensityMode density;
    bool focus = false, reverse = false, key = false, underPanel = false;
};

/** Stands for the side panel: opaque, and in front of the waveform. */
struct PanelInFront : juce::Component
{
    PanelInFront() { setOpaque (true); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkgrey); }
};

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

/** Argument: how many times the usual width and height. */
void waveformPaint (benchmark::State& state, PaintCase paintCase, bool ontoPeer)
{
    const auto area = juce::Rectangle (width, height) * (int) state.range (0);

    PluginProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    processor.selectSidechainSource (paintCase.key ? SidechainSource::ext : SidechainSource::self);
    setParameterValueWithGesture (processor.parameters, ParamID::range, -30.0f);
    setParameterValueWithGesture (processor.parameters, ParamID::release, 200.0f);
    setParameterValueWithGesture (processor.parameters, ParamID::reverse, paintCase.reverse ? 1.0f : 0.0f);

    WaveformComponent waveform (processor);
    waveform.setSize (area.getWidth(), area.getHeight());
    waveform.refreshDisplaySize();
    waveform.setVertexDensity (paintCase.density);

    juce::Random random (1);
    feedNoise (waveform, 30000, random);
    waveform.setFocusMode (paintCase.focus);

    // Painted through a parent, as a window paints its children, and through the context that its peer makes.
    juce::Component window;
    window.setSize (area.getWidth(), area.getHeight());
    window.addAndMakeVisible (waveform);
    PanelInFront panel;
    panel.setBounds (juce::Rectangle (580, 120, 400, 250) * (int) state.range (0));

    if (paintCase.underPanel)
        window.addAndMakeVisible (panel);

    const WindowPainting painting (window);
    juce::Image screen (ontoPeer ? juce::Image::ARGB : juce::Image::RGB, area.getWidth(), area.getHeight(), true,
                        juce::SoftwareImageType());

    measureDrawingCost (
        state, area,
        [&]
        {
            waveform.timerCallback();

            if (ontoPeer)
                screen.clear (area);

            const auto context = window.getLookAndFeel().createGraphicsContext (screen, {}, area);
            juce::Graphics g (*context);
            window.paintEntireComponent (g, true);
        },
        [&] { feedNoise (waveform, samplesPerTick, random); });
}

void registerCases()
{
    for (const auto& [name, paintCase] :
         { std::pair { "high", PaintCase { VertexDensityMode::High } },
           std::pair { "medium", PaintCase { VertexDensityMode::Medium } },
           std::pair { "low", PaintCase { VertexDensityMode::Low } },
           std::pair { "focus", PaintCase { VertexDensityMode::High, true } },
           std::pair { "reverse", PaintCase { VertexDensityMode::High, false, true } },
           std::pair { "key", PaintCase { VertexDensityMode::High, false, false, true } },
           std::pair { "panel", PaintCase { VertexDensityMode::High, false, false, false, true } } })
        for (const auto ontoPeer : { true, false })
            benchmark::RegisterBenchmark (
                (std::string (ontoPeer ? "waveformPaint/" : "waveformPicture/") + name).c_str(), waveformPaint,
                paintCase, ontoPeer)
                ->Arg (1)
                ->Arg (2)
                ->Iterations (200)
                ->Unit (benchmark::kMillisecond);
}

const auto registered = (registerCases(), true);

} // namespace
} // namespace fendracor
