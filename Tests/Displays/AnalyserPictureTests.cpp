#include "Displays/Analyser/FFTVisualizer.h"
#include "Displays/Analyser/SpectrumStream.h"
#include "Displays/RepaintCounter.h"
#include "Harness/ReferencePicture.h"
#include "SidePanel/PanelRig.h"

namespace fendracor
{
namespace
{

juce::File referenceFor (const juce::String& name)
{
    return referencePicturesIn ("Displays/Pictures").getChildFile (name + ".png");
}

void expectLooksLikeReference (const juce::Image& picture, const juce::String& name)
{
    EXPECT_TRUE (matchesReference (picture, referenceFor (name)));
}

/** Compares all but the area, which is taken from the reference. */
void expectLooksLikeReferenceBut (const juce::Image& picture, const juce::String& name, juce::Rectangle<int> area)
{
    const auto reference = juce::ImageFileFormat::loadFrom (referenceFor (name));
    ASSERT_TRUE (reference.isValid()) << name;
    auto masked = picture.createCopy();
    masked.clear (area);
    juce::Graphics (masked).drawImage (reference.getClippedImage (area), area.toFloat());
    expectLooksLikeReference (masked, name);
}

// The frequency labels at the right end of the plot, where 16k now stands clear of 20k instead of under it. The older
// pictures show them over each other; the pictures with "whole-labels" in their names show them as they are now.
const juce::Rectangle<int> spectrogramRightLabels { 290, 216, 90, 12 }, sidePanelRightLabels { 296, 228, 96, 12 };

/** One frame of a few tones over a little noise, the same in every run. */
std::vector<float> frameOf (int index, double sampleRate)
{
    juce::Random random (index);
    std::vector<float> frame (Spectrum::frameSize);
    const auto low = 60.0 * std::pow (1.25, index), high = 9000.0 / (1.0 + 0.1 * index);

    for (std::size_t i = 0; i < frame.size(); ++i)
    {
        const auto t = (double) i / sampleRate;
        frame[i] = (float) (0.5 * std::sin (juce::MathConstants<double>::twoPi * low * t)
                            + 0.05 * std::sin (juce::MathConstants<double>::twoPi * high * t))
                   + 0.002f * (random.nextFloat() - 0.5f);
    }

    return frame;
}

/** An analyser of the side panel's size on screen, fed frame by frame so that each step draws one known frame. */
struct AnalyserPicture
{
    explicit AnalyserPicture (double sampleRate)
    {
        analyser.setSize (380, 230);
        window.setSize (380, 230);
        window.addAndMakeVisible (analyser);
        window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        window.setVisible (true);
        analyser.setSampleRate (sampleRate);

        // The analyser only analyses once its timer has seen it on screen.
        pumpMessages (100);
    }

    [[nodiscard]] bool drawFrames (int count, double sampleRate, int first = 0)
    {
        for (int index = first; index < first + count; ++index)
            if (! draw (frameOf (index, sampleRate)))
                return false;

        return true;
    }

    [[nodiscard]] bool draw (const std::vector<float>& frame)
    {
        const auto before = repaints;
        analyser.pushOutputSample (frame);
        return pumpUntil ([&] { return repaints > before; });
    }

    juce::Component window;
    FFTVisualizer analyser;
    const int& repaints = RepaintCounter::attachTo (analyser);
};

struct SpectrogramCase
{
    const char* name;
    int timeWindowMs;
    double sampleRate;
    int frames;
};

const SpectrogramCase spectrogramCases[] {
    { "1000ms-48k", 1000, 48000.0, 40 },
    { "100ms-44k", 100, 44100.0, 14 },
    { "1200ms-96k", 1200, 96000.0, 30 },
};

juce::Image pictureOf (const SpectrogramCase& c)
{
    AnalyserPicture rig (c.sampleRate);
    rig.analyser.setTimeWindow (c.timeWindowMs);
    EXPECT_TRUE (rig.drawFrames (c.frames, c.sampleRate));
    return pictureOf (rig.analyser);
}

/** Blackens the plot from the highest row that holds any of a spectrogram's colours, in either picture, down to its
    bottom. Whatever else lies there, the grid and the labels, is drawn over those colours.
*/
void leaveOutSpectrogramRows (juce::Image& picture, juce::Image& other)
{
    const auto plot = juce::Rectangle<int> (10, 10, picture.getWidth() - 20, picture.getHeight() - 28);
    const auto isColoured = [] (juce::Colour c)
    {
        return std::max ({ c.getRed(), c.getGreen(), c.getBlue() })
                   - std::min ({ c.getRed(), c.getGreen(), c.getBlue() })
               > 2;
    };

    auto top = plot.getBottom();

    for (const auto* image : { &picture, &other })
        for (int y = plot.getY(); y < top; ++y)
            for (int x = plot.getX(); x < plot.getRight(); ++x)
                if (isColoured (image->getPixelAt (x, y)))
                {
                    top = y;
                    break;
                }

    for (auto* image : { &picture, &other })
        image->clear (plot.withTop (top), juce::Colours::black);
}

TEST (AnalyserPictures, TheGridAndWhatTheSpectrogramHasNotReachedLookAsTheyDid)
{
    // The spectrogram's rows once moved by a fixed number for each spectrum, whatever audio it stood for, so they
    // stand elsewhere now.
    for (const auto& c : spectrogramCases)
    {
        SCOPED_TRACE (c.name);
        const auto shown = pictureOf (c);
        auto picture = shown.createCopy();
        auto reference = juce::ImageFileFormat::loadFrom (referenceFor ("spectrogram-" + juce::String (c.name)))
                             .convertedToFormat (picture.getFormat());
        ASSERT_TRUE (reference.isValid()) << c.name;

        leaveOutSpectrogramRows (picture, reference);
        picture.clear (spectrogramRightLabels);
        reference.clear (spectrogramRightLabels);
        EXPECT_TRUE (looksLike (picture, reference));

        // Drawn before the labels stood clear of each other, so the spectrogram's rows are where they are now.
        auto withLabels = shown.createCopy();
        auto wholeLabels =
            juce::ImageFileFormat::loadFrom (referenceFor ("spectrogram-" + juce::String (c.name) + "-whole-labels"))
                .convertedToFormat (withLabels.getFormat());
        ASSERT_TRUE (wholeLabels.isValid()) << c.name;
        leaveOutSpectrogramRows (withLabels, wholeLabels);
        EXPECT_TRUE (looksLike (withLabels, wholeLabels));
    }
}

TEST (AnalyserPictures, TheSpectrogramScrollsByTheAudioThatItShows)
{
    // Drawn before 16k stood clear of 20k.
    for (const auto& c : spectrogramCases)
    {
        SCOPED_TRACE (c.name);
        expectLooksLikeReferenceBut (pictureOf (c), "spectrogram-by-audio-" + juce::String (c.name),
                                     spectrogramRightLabels);
    }
}

TEST (AnalyserPictures, AfterANewSizeOrTimeWindowTheyLookAsIfSoFromTheStart)
{
    // 1100 and 1200 ms give the picture as many rows, so it is kept; 400 and 100 ms do not, so it starts afresh.
    const struct
    {
        int firstWindowMs, firstWidth, windowMs, width;
        bool keepsPicture;
    } cases[] = { { 1200, 300, 1200, 380, true }, { 1100, 300, 1200, 380, true }, { 400, 380, 100, 380, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.firstWindowMs << " ms at " << c.firstWidth);
        AnalyserPicture changed (48000.0), sameSizeAllAlong (48000.0), lastFramesAlone (48000.0);
        changed.analyser.setTimeWindow (c.firstWindowMs);
        changed.analyser.setSize (c.firstWidth, 230);
        ASSERT_TRUE (changed.drawFrames (12, 48000.0));
        changed.analyser.setSize (c.width, 230);
        changed.analyser.setTimeWindow (c.windowMs);
        ASSERT_TRUE (changed.drawFrames (6, 48000.0, 12));

        lastFramesAlone.analyser.setTimeWindow (c.windowMs);
        ASSERT_TRUE (lastFramesAlone.drawFrames (6, 48000.0, 12));

        // A kept picture moved at the first window's pace while it was drawn.
        sameSizeAllAlong.analyser.setTimeWindow (c.firstWindowMs);
        ASSERT_TRUE (sameSizeAllAlong.drawFrames (12, 48000.0));
        sameSizeAllAlong.analyser.setTimeWindow (c.windowMs);
        ASSERT_TRUE (sameSizeAllAlong.drawFrames (6, 48000.0, 12));

        const auto picture = pictureOf (changed.analyser);
        EXPECT_TRUE (looksLike (picture, pictureOf ((c.keepsPicture ? sameSizeAllAlong : lastFramesAlone).analyser)));
        EXPECT_EQ (looksLike (picture, pictureOf (lastFramesAlone.analyser)), ! c.keepsPicture);
    }
}

TEST (AnalyserPictures, OnADisplayWithMorePixelsThePlotIsStretchedToThem)
{
    constexpr double rate = 48000.0;
    AnalyserPicture rig (rate), silent (rate);
    ASSERT_TRUE (rig.drawFrames (20, rate));
    ASSERT_TRUE (silent.draw (std::vector<float> (Spectrum::frameSize)));

    // The same frames through the analysis of their own, to be stretched straight onto the display's pixels.
    SpectrumStream stream;
    Spectrogram spectrogram;
    stream.setWanted (true);
    stream.setSampleRate (rate);

    for (int index = 0; index < 20; ++index)
    {
        stream.push (frameOf (index, rate));
        ASSERT_TRUE (stream.advance());
        spectrogram.add (stream.getSpectrum());
    }

    for (const auto scale : { 1.5f, 2.0f })
    {
        SCOPED_TRACE (scale);
        auto shown = rig.analyser.createComponentSnapshot (rig.analyser.getLocalBounds(), true, scale)
                         .convertedToFormat (juce::Image::RGB);
        juce::Image expected (juce::Image::RGB, shown.getWidth(), shown.getHeight(), true, juce::SoftwareImageType());
        {
            juce::Graphics g (expected);
            g.addTransform (juce::AffineTransform::scale (scale));
            g.drawImage (spectrogram.getImage(), { 10.0f, 10.0f, 360.0f, 202.0f },
                         juce::RectanglePlacement::stretchToFit);
        }

        // Only the spectrogram is compared: whatever a silent analyser draws, its grid and labels, is left out.
        const auto grid = silent.analyser.createComponentSnapshot (silent.analyser.getLocalBounds(), true, scale);

        for (auto* picture : { &shown, &expected })
            for (int y = 0; y < grid.getHeight(); ++y)
                for (int x = 0; x < grid.getWidth(); ++x)
                    if (grid.getPixelAt (x, y) != juce::Colours::black)
                        picture->setPixelAt (x, y, juce::Colours::black);

        EXPECT_TRUE (looksLike (shown, expected));
    }
}

TEST (AnalyserPictures, DrawingsOverThePlotGiveJuceOwnPixelsOverEachNewPicture)
{
    // A translucent badge across grid lines and a caption over it, as the side panel lays them; at the smaller size
    // they reach past the plot.
    const auto badgeOf = [] (const juce::Component& analyser)
    { return juce::Rectangle<int> (120, 30).withCentre (analyser.getLocalBounds().getCentre()).toFloat(); };

    const struct
    {
        int width, height;
        float scale;
    } cases[] = { { 380, 230, 1.0f }, { 130, 60, 1.0f }, { 380, 230, 2.0f } };

    constexpr double rate = 48000.0;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.width << " by " << c.height << " at " << c.scale);
        AnalyserPicture withDrawings (rate), plain (rate);
        const auto& analyser = withDrawings.analyser;
        const std::vector<PlotOverlay::Drawing> drawings {
            [&] (juce::Graphics& g)
            {
                g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x80));
                g.fillRoundedRectangle (badgeOf (analyser), 5.0f);
            },
            [&] (juce::Graphics& g)
            {
                g.setColour (juce::Colours::white);
                g.setFont (juce::FontOptions (16.0f));
                g.drawText ("Post Only", badgeOf (analyser), juce::Justification::centred);
            },
        };

        for (auto* rig : { &withDrawings, &plain })
            rig->analyser.setSize (c.width, c.height);

        withDrawings.analyser.setDrawingsOverPlot (drawings);
        const auto snapshot = [&] (FFTVisualizer& display)
        {
            return display.createComponentSnapshot (display.getLocalBounds(), true, c.scale)
                .convertedToFormat (juce::Image::RGB);
        };

        // Each step moves the plot's picture along, and the drawings are laid over the new one.
        for (int step = 0; step < 4; ++step)
        {
            ASSERT_TRUE (withDrawings.drawFrames (5, rate, 5 * step));
            ASSERT_TRUE (plain.drawFrames (5, rate, 5 * step));

            auto expected = snapshot (plain.analyser);
            {
                juce::Graphics g (expected);
                g.addTransform (juce::AffineTransform::scale (c.scale));

                for (const auto& draw : drawings)
                    draw (g);
            }

            const auto difference = compare (snapshot (withDrawings.analyser), expected);
            EXPECT_TRUE (difference.sameSize);
            EXPECT_EQ (difference.largestDifference, 0) << "step " << step;
        }
    }
}

TEST (AnalyserPictures, TheSidePanelLooksAsItDidInItsAnalyserAndSidechainSections)
{
    for (const auto section : { SidePanelComponent::analyserSection, SidePanelComponent::sidechainSection })
    {
        SCOPED_TRACE (section);
        PanelRig rig (section);
        rig.panel->setSize (400, 250);
        const auto picture = pictureOf (*rig.panel);
        const auto name = "side-panel-section-" + juce::String (section);

        if (section == SidePanelComponent::analyserSection)
        {
            expectLooksLikeReferenceBut (picture, name, sidePanelRightLabels);
            expectLooksLikeReference (picture, name + "-whole-labels");
        }
        else
        {
            expectLooksLikeReference (picture, name);
        }
    }
}

} // namespace
} // namespace fendracor
