#include "Displays/WindowLookAndFeel.h"
#include "Editor/Parts/Readouts.h"
#include "Processor/ProcessorFields.h"
#include "Yardstick.h"

// The readouts over the waveform as each refresh of the waveform draws them again: the waveform's picture under
// them is new, so the window's peer clears the area and the readouts are laid over it once more. The waveform
// stands in as an opaque picture, which the window's context copies.

namespace fendracor
{
namespace
{

constexpr int width = 1000, height = 441;

/** Stands for the waveform: opaque, and drawn as a picture. */
struct DisplayUnder : juce::Component
{
    DisplayUnder() { setOpaque (true); }
    void paint (juce::Graphics& g) override { g.drawImageAt (picture, 0, 0); }

    juce::Image picture { juce::Image::RGB, width, height, true, juce::SoftwareImageType() };
};

void readoutsPaint (benchmark::State& state)
{
    EngineReadings readings;
    readings.heldPeakLevel = 0.13f;
    readings.lastOverThresholdMs = 12.5f;

    juce::Component window;
    window.setSize (width, height);
    DisplayUnder display;
    display.setBounds (window.getLocalBounds());
    window.addAndMakeVisible (display);

    Readouts readouts (readings);
    readouts.setUp (window);
    readouts.layOut (false);
    readouts.applyLanguage (Language::english);
    readouts.updateReadouts();

    juce::Rectangle<int> area;

    for (auto* group : { &readouts.peakHold, &readouts.signalTime, &readouts.detector })
        for (auto* label : { &group->value, &group->unit, &group->title })
            area = area.getUnion (label->getBounds());

    const WindowPainting painting (window);
    juce::Image screen (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

    measureDrawingCost (state, area,
                        [&]
                        {
                            screen.clear (area);
                            const auto context = window.getLookAndFeel().createGraphicsContext (screen, {}, area);
                            juce::Graphics g (*context);
                            window.paintEntireComponent (g, true);
                        });
}

BENCHMARK (readoutsPaint)->Iterations (2000)->Unit (benchmark::kMicrosecond);

} // namespace
} // namespace fendracor
