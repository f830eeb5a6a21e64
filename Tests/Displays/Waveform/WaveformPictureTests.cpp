#include "Displays/WindowGraphicsContext.h"
#include "Displays/WindowLookAndFeel.h"
#include "Harness/ReferencePicture.h"
#include "Harness/WideOpaquePixels.h"
#include "Settings/GlobalSettings.h"
#include "WaveformRig.h"

// Each kind of picture that the waveform draws, from fixed signals, against the picture it drew when it was last
// known to be right.

namespace fendracor
{
namespace
{

Signal noise (float level, int numSamples, juce::Random& random)
{
    Signal signal ((size_t) numSamples);
    std::ranges::generate (signal, [&] { return level * (2.0f * random.nextFloat() - 1.0f); });
    return signal;
}

/** Quiet noise, then a loud burst that dies away, a pause, and a shorter burst just above the threshold. */
Signal drums()
{
    juce::Random random (3);
    auto burst = noise (1.0f, 7200, random);

    for (std::size_t i = 0; i < burst.size(); ++i)
        burst[i] *= std::exp (-(float) i / 2400.0f);

    return noise (0.003f, 12000, random) + burst + noise (0.003f, 6000, random) + noise (0.15f, 1500, random)
           + noise (0.003f, 8000, random);
}

struct PictureCase
{
    const char* name;
    std::function<void (WaveformRig&)> prepare;
    std::function<void (WaveformRig&)> afterPlaying = [] (WaveformRig&) {};
};

void PrintTo (const PictureCase& pictureCase, std::ostream* stream)
{
    *stream << pictureCase.name;
}

void density (WaveformRig& rig, VertexDensityMode mode)
{
    rig.waveform->setVertexDensity (mode);
}

const PictureCase pictureCases[] {
    { "high", [] (auto& rig) { density (rig, VertexDensityMode::High); } },
    { "medium", [] (auto& rig) { density (rig, VertexDensityMode::Medium); } },
    { "low", [] (auto& rig) { density (rig, VertexDensityMode::Low); } },
    { "focus", [] (auto& rig) { density (rig, VertexDensityMode::High); },
      [] (auto& rig) { rig.waveform->setFocusMode (true); } },
    { "focusReverse",
      [] (auto& rig)
      {
          density (rig, VertexDensityMode::Medium);
          rig.set (ParamID::reverse, 1.0f);
      },
      [] (auto& rig) { rig.waveform->setFocusMode (true); } },
    { "reverse", [] (auto& rig) { rig.set (ParamID::reverse, 1.0f); } },
    { "key", [] (auto& rig) { rig.processor.selectSidechainSource (SidechainSource::ext); } },
    { "stopped", [] (auto&) {}, [] (auto& rig) { rig.waveform->setPlaying (false); } },
    { "theme", [] (auto&) { GlobalSettings::getInstance().setTheme (9); } },
};

struct WaveformPicture : testing::TestWithParam<PictureCase>
{
};

TEST_P (WaveformPicture, IsAsItWas)
{
    const auto& pictureCase = GetParam();
    WaveformRig rig;
    rig.waveform->setSize (1000, 441);
    rig.set ({ { ParamID::threshold, -20.0f },
               { ParamID::range, -40.0f },
               { ParamID::attack, 20.0f },
               { ParamID::hold, 50.0f },
               { ParamID::release, 100.0f },
               { ParamID::knee, -6.0f } });
    pictureCase.prepare (rig);

    // The key is only drawn when it is external: a tone that grows louder halfway.
    const auto input = drums();
    const auto half = (int) input.size() / 2;
    rig.show (input, tone (180.0, 0.02f, half) + tone (180.0, 0.3f, (int) input.size() - half));
    pictureCase.afterPlaying (rig);

    const auto kept = rig.picture();
    EXPECT_TRUE (matchesReference (
        kept,
        referencePicturesIn ("Displays/Waveform/Pictures").getChildFile (juce::String (pictureCase.name) + ".png")));

    // Painted anew by a window's peer, through its context, the picture goes straight into the window's.
    juce::Image window (juce::Image::ARGB, kept.getWidth(), kept.getHeight(), true, juce::SoftwareImageType());
    WindowLookAndFeel looks;
    rig.waveform->markDirty();
    const auto numDrawn = rig.waveform->getNumPicturesDrawn();
    {
        const auto context = looks.createGraphicsContext (window, {}, window.getBounds());
        juce::Graphics g (*context);
        rig.waveform->paintEntireComponent (g, true);
    }
    EXPECT_EQ (rig.waveform->getNumPicturesDrawn(), numDrawn + 1);
    EXPECT_EQ (compare (window, kept).largestDifference, 0);

    // A window's picture whose opaque pixels take 4 bytes, as JUCE's software renderer on Windows lends one, is
    // drawn as JUCE draws the kept picture.
    auto wide = WideOpaquePixels::make (kept.getWidth(), kept.getHeight());
    rig.waveform->markDirty();
    {
        WindowGraphicsContext context (wide);
        juce::Graphics g (context);
        rig.waveform->paintEntireComponent (g, true);
    }
    EXPECT_TRUE (matchesReference (
        wide,
        referencePicturesIn ("Displays/Waveform/Pictures").getChildFile (juce::String (pictureCase.name) + ".png")));
}

INSTANTIATE_TEST_SUITE_P (EveryKind, WaveformPicture, testing::ValuesIn (pictureCases),
                          [] (const auto& testCase) { return std::string (testCase.param.name); });

} // namespace
} // namespace fendracor
