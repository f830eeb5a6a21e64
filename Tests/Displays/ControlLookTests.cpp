/*
 * Draws real controls into pictures and reads pixels back, or counts the repaints that a change
 * asks for. The button tests share a fixture that joins one button to its look, and both they and
 * the label test look for coloured text through the same red search. Two tests follow a meter
 * level from the call to the repaint, once on the test's own thread and once from another. The
 * last test paints six controls at 25 sizes each.
 */
#include "Displays/Analyser/FFTVisualizer.h"
#include "Displays/Controls/CustomButtonLookAndFeel.h"
#include "Displays/Controls/CustomSliderLookAndFeel.h"
#include "Displays/Controls/KnobWithMeter.h"
#include "Displays/Controls/LevelMeterSlider.h"
#include "Displays/ModernMessageDialog.h"
#include "Displays/NoiseGateGraphComponent.h"
#include "Displays/RepaintCounter.h"
#include "Harness/Gestures.h"
#include "Harness/Harness.h"

#include <thread>

namespace fendracor
{
namespace
{

/** The smallest rectangle around the pixels in which red outweighs green. */
juce::Rectangle<int> findRed (juce::Component& component)
{
    const auto picture = pictureOf (component);
    juce::Rectangle<int> area;

    // Greys have equal channels and never count. The area starts empty, and JUCE's union with an
    // empty rectangle gives the other one, so the first red pixel becomes the whole area.
    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            if (const auto colour = picture.getPixelAt (x, y); colour.getRed() > colour.getGreen() + 50)
                area = area.getUnion ({ x, y, 1, 1 });

    return area;
}

struct ButtonLook : testing::Test
{
    ButtonLook()
    {
        button.setLookAndFeel (&look);
        button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff555555));
        button.setSize (72, 20);
    }

    juce::Colour colourAtRow (int y) { return pictureOf (button).getPixelAt (3, y); }

    // Declared before the button and so destroyed after it, since the button refers to its look
    // until it goes.
    CustomButtonLookAndFeel look;
    juce::TextButton button { "SIDECHAIN" };
};

TEST_F (ButtonLook, OnlyTheAGainModesAreFlatAndRed)
{
    EXPECT_GT (colourAtRow (2).getBrightness(), colourAtRow (17).getBrightness() + 0.15f);

    for (const auto* caption : { "L", "S", "O" })
    {
        button.setButtonText (caption);
        EXPECT_EQ (colourAtRow (2), juce::Colour (0xffcc0000));
        EXPECT_EQ (colourAtRow (17), juce::Colour (0xffcc0000));
    }

    // The caption is still "O" here; hovering lightens its flat red from (204, 0, 0) to (212, 42,
    // 42).
    button.setState (juce::Button::buttonOver);
    EXPECT_EQ (colourAtRow (2), juce::Colour (0xffd42a2a));
}

TEST_F (ButtonLook, ShowsToggledAndDisabled)
{
    // The red is set for the toggled state alone, so any red pixel means that the caption is drawn
    // as toggled.
    button.setColour (juce::TextButton::textColourOnId, juce::Colours::red);
    EXPECT_TRUE (findRed (button).isEmpty());
    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_FALSE (findRed (button).isEmpty());

    EXPECT_TRUE (colourAtRow (10).isOpaque());
    button.setEnabled (false);
    EXPECT_FALSE (colourAtRow (10).isOpaque());
}

TEST (SliderLook, LabelsAreSmallAndCentredWhateverTheyAskFor)
{
    CustomSliderLookAndFeel look;
    juce::Label label ({}, "1024");
    label.setLookAndFeel (&look);
    label.setFont (juce::FontOptions (30.0f));
    label.setColour (juce::Label::textColourId, juce::Colours::red);
    label.setColour (juce::Label::backgroundColourId, juce::Colours::red);
    label.setSize (200, 40);

    // A red background would fill all 40 rows and break the height limit, as would text at the
    // size asked for. With no red at all the centre would be 0, which fails too.
    const auto text = findRed (label);
    EXPECT_NEAR (text.getCentreX(), 100, 2);
    EXPECT_LE (text.getHeight(), 11);
}

TEST (LevelMeterSlider, LimitsLevelsAndIgnoresThoseThatAreNotFinite)
{
    LevelMeterSlider slider;
    slider.setVisible (true);
    slider.setSize (40, 40);
    const auto& repaints = RepaintCounter::attachTo (slider);

    slider.setMeterLevel (2.0f);
    EXPECT_FLOAT_EQ (slider.getMeterLevel(), 1.0f);

    // Only -0.5 takes effect, limited to 0 with the second repaint. Were infinity limited instead
    // of ignored, the level would end at 1.
    for (const auto level : { -0.5f, std::nanf (""), std::numeric_limits<float>::infinity() })
        slider.setMeterLevel (level);

    EXPECT_FLOAT_EQ (slider.getMeterLevel(), 0.0f);
    EXPECT_EQ (repaints, 2);
}

TEST (LevelMeterSliderThreads, ALevelFromAnotherThreadRepaintsLaterOrNotAtAll)
{
    auto slider = std::make_unique<LevelMeterSlider>();
    slider->setVisible (true);
    slider->setSize (40, 40);
    const auto& repaints = RepaintCounter::attachTo (*slider);
    const auto setFromAnotherThread = [&] { std::thread ([&] { slider->setMeterLevel (0.5f); }).join(); };

    setFromAnotherThread();
    EXPECT_EQ (repaints, 0);
    EXPECT_TRUE (pumpUntil ([&] { return repaints == 1; }));

    // No message is handled between this call and the slider's end, so whatever the call posted
    // arrives in the pump below with its target gone.
    setFromAnotherThread();
    slider.reset();
    pumpMessages (20);
}

// JUCE asserts on a negative size or a coordinate that is not finite, which fails the test.
TEST (Controls, PaintAtAnySize)
{
    CustomButtonLookAndFeel look;
    juce::TextButton button ("BYPASS");
    FFTVisualizer analyser;
    KnobWithMeter plainKnob, meteredKnob;
    NoiseGateGraphComponent graph;
    ModernMessageDialog dialog ("Saved", "One\nTwo", "https://example.org");

    button.setLookAndFeel (&look);
    meteredKnob.meterStyle = MeterStyle::gain;
    meteredKnob.setMeterValue (0.5f);
    meteredKnob.setPreviewValue (std::nan (""));
    meteredKnob.showPreviewTick = true;
    graph.setActive (true);

    for (auto* control :
         std::initializer_list<juce::Component*> { &analyser, &plainKnob, &meteredKnob, &graph, &dialog, &button })
    {
        for (const auto width : { 0, 1, 3, 20, 100 })
        {
            for (const auto height : { 0, 1, 3, 28, 100 })
            {
                // A cleared picture for each size, so that an earlier paint cannot pass the
                // opacity check below.
                const juce::Image image (juce::Image::ARGB, 100, 100, true);
                control->setSize (width, height);

                {
                    // The inner scope ends the drawing before the picture is read.
                    juce::Graphics g (image);
                    control->paintEntireComponent (g, true);
                }

                if (control->isOpaque() && width > 0 && height > 0)
                {
                    EXPECT_TRUE (image.getPixelAt (0, 0).isOpaque());
                }
            }
        }
    }
}

} // namespace
} // namespace fendracor
