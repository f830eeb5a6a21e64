#include "Displays/Analyser/FFTVisualizer.h"
#include "Yardstick.h"

// What the analyser costs the message thread at the side panel's size: a step, which scrolls the spectrogram and
// brings its picture at the plot's size up to date, and a paint of the plot, which is what a step repaints. The
// stretched draw of the whole spectrogram, which a paint did before, is measured beside them.

namespace fendracor
{
namespace
{

constexpr int analyserWidth = 384, analyserHeight = 234;
const juce::Rectangle<int> plot { 10, 10, analyserWidth - 20, analyserHeight - 28 };

Spectrum noisySpectrum (juce::Random& random)
{
    Spectrum spectrum;

    for (auto& magnitude : spectrum.magnitudes)
        magnitude = 1024.0f * std::pow (10.0f, -5.0f * random.nextFloat());

    return spectrum;
}

void analyserStep (benchmark::State& state)
{
    juce::Random random (1);
    Spectrogram spectrogram;
    StretchedPicture picture;
    picture.redraw (spectrogram.getImage(), plot.getWidth(), plot.getHeight());
    auto spectrum = noisySpectrum (random);

    measureDrawingCost (
        state, plot,
        [&]
        {
            picture.scrollUp (spectrogram.getImage(), spectrogram.add (spectrum));
            benchmark::DoNotOptimize (picture.getImage().getPixelAt (0, 0));
        },
        [&] { spectrum = noisySpectrum (random); });
}

void analyserPaint (benchmark::State& state)
{
    FFTVisualizer analyser;
    analyser.setSize (analyserWidth, analyserHeight);
    juce::Image screen (juce::Image::RGB, analyserWidth, analyserHeight, true, juce::SoftwareImageType());

    measureDrawingCost (state, plot,
                        [&]
                        {
                            juce::Graphics g (screen);
                            g.reduceClipRegion (plot);
                            analyser.paint (g);
                        });
}

void stretchedSpectrogram (benchmark::State& state)
{
    Spectrogram spectrogram;
    juce::Image screen (juce::Image::RGB, analyserWidth, analyserHeight, true, juce::SoftwareImageType());

    measureDrawingCost (state, plot,
                        [&]
                        {
                            juce::Graphics g (screen);
                            g.drawImage (spectrogram.getImage(), plot.toFloat(),
                                         juce::RectanglePlacement::stretchToFit);
                        });
}

BENCHMARK (analyserStep)->Iterations (500)->Unit (benchmark::kMillisecond);
BENCHMARK (analyserPaint)->Iterations (500)->Unit (benchmark::kMillisecond);
BENCHMARK (stretchedSpectrogram)->Iterations (500)->Unit (benchmark::kMillisecond);

} // namespace
} // namespace fendracor
