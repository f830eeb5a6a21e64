/*
 * Checks a knob's drawing, its texts and the typing of values. The drawing tests turn a position
 * on the scale and a radius into a pixel, and compare areas or whole pictures where the knob
 * repaints in part or keeps pictures. The text tests call the formatting functions directly,
 * without painting. The entry tests attach a knob to a processor's parameter, type into the field
 * that a double click opens, and read the result from the parameter and the log; the field opens
 * and closes through messages, so they pump these in between.
 */
#include "Displays/Controls/KnobTexts.h"
#include "Displays/Controls/KnobWithMeter.h"
#include "Displays/RepaintCounter.h"
#include "Harness/Gestures.h"
#include "Harness/Harness.h"
#include "Harness/ReferencePicture.h"
#include "Harness/Rig.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

struct KnobDrawing : testing::Test
{
    // In pixels from the centre of the 200 pixel knob: the value arc lies outermost, then the
    // meter ring, then the preview tick.
    static constexpr float arcRadius = 88.0f, ringRadius = 77.0f, tickRadius = 64.0f;

    KnobDrawing()
    {
        knob.setSize (200, 200);
        knob.setRange (-24.0, 24.0);
    }

    juce::Colour colourAt (float position, float radius)
    {
        // JUCE measures angles clockwise from the top. The scale runs from 1.2 pi to 2.8 pi, with
        // position 0.5 straight up: at radius 88 that is the pixel (100, 12). Positions a little
        // above 1 fall into the gap at the bottom, just past the end of the scale.
        const auto angle = (1.2f + 1.6f * position) * juce::MathConstants<float>::pi;
        const auto point = juce::Point (100.0f, 100.0f).getPointOnCircumference (radius, angle).toInt();
        return pictureOf (knob).getPixelAt (point.x, point.y);
    }

    /** The arc in the middle of each eighth of the scale: orange, blue, track or nothing. */
    std::string readArc()
    {
        std::string arc;

        for (int eighth = 0; eighth < 8; ++eighth)
        {
            // Sampling the middle of each eighth keeps clear of the arc's ends. A value of -12 in
            // -24 to 24 is position 0.25, the border between the second and third eighths.
            const auto colour = colourAt (((float) eighth + 0.5f) / 8.0f, arcRadius);
            const auto hue = colour.getRed() > colour.getBlue() ? 'o' : 'b';
            // Alpha is tested first, because a pixel with nothing drawn on it has no meaningful
            // hue. Low saturation then marks the grey track, and only what remains is told apart
            // as orange or blue.
            arc += colour.getAlpha() < 230 ? ' ' : colour.getSaturation() < 0.5f ? '-' : hue;
        }

        return arc;
    }

    KnobWithMeter knob;
};

TEST_F (KnobDrawing, TheNameDecidesWhereTheArcStarts)
{
    struct Case
    {
        const char* name;
        MeterStyle style;
        double limit, value;
        const char* arc;
    };

    // ATTACK fills from the start up to the value, THRESH and RANGE from the value to the end, so
    // RANGE at its maximum is empty. INPUT, OUTPUT and S-CURVE fill between the middle and the
    // value and leave the other half without a track. A-GAIN does so at a limit of 20 but fills
    // from the start at 10. The negative values are blue in the gain style when drawn from the
    // middle, while INPUT without a style stays orange.
    for (const auto& c : { Case { "ATTACK", MeterStyle::none, 24, -12, "oo------" },
                           Case { "THRESH", MeterStyle::threshold, 24, -12, "--oooooo" },
                           Case { "RANGE", MeterStyle::none, 24, 24, "--------" },
                           Case { "INPUT", MeterStyle::gain, 24, 0, "    ----" },
                           Case { "OUTPUT", MeterStyle::output, 24, 12, "    oo--" },
                           Case { "S-CURVE", MeterStyle::gain, 12, -6, "--bb    " },
                           Case { "INPUT", MeterStyle::none, 24, -12, "--oo    " },
                           Case { "A-GAIN", MeterStyle::gain, 20, -10, "--bb    " },
                           Case { "A-GAIN", MeterStyle::gain, 10, -5, "oo------" } })
    {
        knob.setName (c.name);
        knob.meterStyle = c.style;
        // The range comes before the value, since a slider limits a new value to the range that it
        // has at that moment.
        knob.setRange (-c.limit, c.limit);
        knob.setValue (c.value);
        EXPECT_EQ (readArc(), c.arc) << c.name << " at " << c.value;
    }
}

TEST_F (KnobDrawing, TheRingShowsTheLevelInItsStyle)
{
    struct Case
    {
        MeterStyle style;
        float level, litPosition, darkPosition;
        juce::Colour colour;
    };

    using namespace juce::Colours;

    // The level picks one colour for the whole lit stretch: 0.3 is halfway from green to yellow,
    // and 0.6 is yellow even at position 0.1. The gain level of 1.7 stops at the end of the scale,
    // so 1.03 stays dark. Hysteresis fills backwards from the end: 0.25 lights 0.78 but not 0.72.
    for (const auto& c :
         { Case { MeterStyle::threshold, 0.3f, 0.27f, 0.33f, green.interpolatedWith (yellow, 0.5f) },
           Case { MeterStyle::output, 0.6f, 0.1f, 0.63f, yellow }, Case { MeterStyle::gain, 1.7f, 0.98f, 1.03f, red },
           Case { MeterStyle::hysteresis, 0.25f, 0.78f, 0.72f, grey },
           Case { MeterStyle::detection, 0.5f, 0.1f, 0.53f, juce::Colour (0xff4caf50) },
           Case { MeterStyle::detection, 1.0f, 0.9f, 1.03f, juce::Colour (0xff2196f3) } })
    {
        SCOPED_TRACE (c.level);
        knob.meterStyle = c.style;
        knob.setMeterValue (c.level);
        // A level that is not a number must leave the ring as the line above set it.
        knob.setMeterValue (std::nanf (""));

        EXPECT_EQ (colourAt (c.litPosition, ringRadius).toString(), c.colour.toString());
        EXPECT_LT (colourAt (c.darkPosition, ringRadius).getBrightness(), 0.3f);
    }

    // The last level, 1.0, is still set, so it is the style alone that darkens the ring.
    knob.meterStyle = MeterStyle::none;
    EXPECT_LT (colourAt (0.5f, ringRadius).getBrightness(), 0.3f);
}

TEST_F (KnobDrawing, OnlyANewLevelRepaints)
{
    knob.setVisible (true);
    knob.setMeterValue (0.5f);
    const int& repaints = RepaintCounter::attachTo (knob);

    // The knob is at 0.5 already, so the first three change nothing. 2.0 is limited to 1.0 and
    // repaints, the 1.0 after it is no change, and 0.25 repaints again.
    for (const auto level : { 0.5f, 0.5f, std::nanf (""), 2.0f, 1.0f, 0.25f })
        knob.setMeterValue (level);

    EXPECT_EQ (repaints, 2);
    EXPECT_EQ (knob.getMeterValue(), 0.25f);
}

TEST_F (KnobDrawing, ANewLevelRepaintsTheRingAndNoMore)
{
    // The editor moves the rings many times a second, and all that a repaint asks for is drawn again behind them too.
    knob.setVisible (true);
    knob.meterStyle = MeterStyle::output;

    // The ring grows from empty to full, shrinks, and grows again, so that both newly lit and
    // newly darkened stretches have to be covered.
    for (const auto& [from, to] : { std::pair { 0.0f, 1.0f }, std::pair { 1.0f, 0.1f }, std::pair { 0.1f, 0.95f } })
    {
        SCOPED_TRACE (to);
        knob.setMeterValue (from);
        const auto before = pictureOf (knob);
        // The lambda returns a copy of the area, which outlasts the counter's removal from the
        // knob below.
        const auto repainted = [&]
        {
            const auto& counter = RepaintCounter::watch (knob);
            knob.setMeterValue (to);
            return counter.getArea();
        }();
        // The counter would stand in for the knob's own paint.
        knob.setCachedComponentImage (nullptr);
        const auto after = pictureOf (knob);

        juce::Rectangle<int> changed;

        for (int y = 0; y < after.getHeight(); ++y)
            for (int x = 0; x < after.getWidth(); ++x)
                if (before.getPixelAt (x, y) != after.getPixelAt (x, y))
                    changed = changed.getUnion ({ x, y, 1, 1 });

        // With no changed pixel the next check would show nothing, so the test stops here.
        ASSERT_FALSE (changed.isEmpty());
        EXPECT_TRUE (repainted.contains (changed)) << repainted.toString() << " holds not " << changed.toString();
        // The limit is 2 * 77 + 8 = 162 pixels, well under the 200 that a repaint of the whole
        // knob would take.
        EXPECT_LT (repainted.getWidth(), (int) (2.0f * ringRadius) + 8) << repainted.toString();
    }
}

TEST_F (KnobDrawing, APreviewShowsATickAndABar)
{
    const auto barColour = [&] { return pictureOf (knob).getPixelAt (193, 100); };

    knob.previewColour = juce::Colours::lime;
    EXPECT_NE (barColour(), juce::Colours::lime);
    knob.previewActive = true;
    EXPECT_EQ (barColour(), juce::Colours::lime);

    // The preview value has not been set yet, and the tick appears in the middle of the scale,
    // which is 0 in a range of -24 to 24.
    EXPECT_LT (colourAt (0.5f, tickRadius).getBrightness(), 0.3f);
    knob.showPreviewTick = true;
    EXPECT_GT (colourAt (0.5f, tickRadius).getBlue(), 200);

    knob.meterStyle = MeterStyle::gain;
    knob.setPreviewValue (1000.0);
    EXPECT_GT (colourAt (1.0f, tickRadius).getRed(), 150) << "yellow, at the nearer end";
}

TEST_F (KnobDrawing, KeepsWhatLiesUnderAndOverItsRingAsItWouldBeDrawnAfresh)
{
    // One knob through changes of each kind that its kept pictures are drawn from, one at a time, on the window's
    // background, at one and two pixels to a point; and once more with nothing changed. An empty ring leaves a
    // translucent track.
    struct Case
    {
        const char* name;
        MeterStyle style;
        double value;
        float level;
        std::function<void (KnobWithMeter&)> change;
    };

    const auto none = [] (KnobWithMeter&) {};

    // Changes add up from row to row: the preview bar, the tick and the smaller size stay on for
    // the rows after them. The order is therefore part of the test.
    const std::vector<Case> cases {
        Case { "THRESH", MeterStyle::threshold, -12.0, 0.3f, none },
        Case { "THRESH", MeterStyle::threshold, -12.0, 0.0f, none },
        Case { "THRESH", MeterStyle::threshold, 6.0, 0.8f, none },
        Case { "HYST", MeterStyle::hysteresis, 3.0, 0.4f, none },
        Case { "OUTPUT", MeterStyle::output, -6.0, 0.9f, [] (KnobWithMeter& k) { k.setTextValueSuffix (" dB"); } },
        Case { "OUTPUT", MeterStyle::output, -6.0, 0.9f, [] (KnobWithMeter& k) { k.setTextValueSuffix (" %"); } },
        Case { "OUTPUT", MeterStyle::output, -6.0, 0.9f,
               [] (KnobWithMeter& k)
               {
                   k.previewActive = true;
                   k.previewColour = juce::Colours::lime;
               } },
        Case { "OUTPUT", MeterStyle::output, -6.0, 0.0f,
               [] (KnobWithMeter& k)
               {
                   k.showPreviewTick = true;
                   k.setPreviewValue (18.0);
               } },
        Case { "OUTPUT", MeterStyle::output, -6.0, 0.9f, [] (KnobWithMeter& k) { k.setShowPreviewValue (true); } },
        Case { "OUTPUT", MeterStyle::output, -6.0, 0.9f, [] (KnobWithMeter& k) { k.setSize (120, 90); } },
        Case { "DETECT", MeterStyle::detection, 3.0, 0.5f, none }
    };

    for (const auto scale : { 1, 2 })
    {
        // Undoes what the rows of the previous scale left switched on, so that both scales start
        // alike.
        knob.setSize (200, 200);
        knob.setTextValueSuffix ({});
        knob.previewActive = knob.showPreviewTick = false;
        knob.setShowPreviewValue (false);

        for (const auto& c : cases)
        {
            knob.setName (c.name);
            knob.meterStyle = c.style;
            knob.setValue (c.value);
            knob.setMeterValue (c.level);
            c.change (knob);

            SCOPED_TRACE (juce::String (c.name) + " at " + juce::String (c.value) + ", level " + juce::String (c.level)
                          + ", scale " + juce::String (scale));
            const auto onBackground = [&] (auto&& draw)
            {
                // The picture is not cleared when created, hence the fill below. The opaque
                // background shows through the translucent parts, so a track drawn twice over
                // would come out in a different colour.
                juce::Image picture (juce::Image::RGB, knob.getWidth() * scale, knob.getHeight() * scale, false);
                picture.clear (picture.getBounds(), juce::Colour (0xff303234));
                juce::Graphics g (picture);
                g.addTransform (juce::AffineTransform::scale ((float) scale));
                draw (g);
                return picture;
            };

            // A look made for this one drawing has nothing kept from earlier rows, so its picture
            // serves as the measure for the knob's own paint.
            const auto afresh = onBackground (
                [&] (juce::Graphics& g) {
                    CustomKnobLookAndFeel().drawKnobWithPreview (g, knob, knob, knob.getMeterValue(), knob.meterStyle);
                });

            // The second paint follows with nothing changed, so it also tests pictures kept from
            // the first.
            for (int paint = 0; paint < 2; ++paint)
                EXPECT_TRUE (looksLike (
                    onBackground ([&] (juce::Graphics& g) { knob.paintEntireComponent (g, false); }), afresh))
                    << "paint " << paint;
        }
    }
}

TEST (KnobTexts, ShowSignUnitAndDetectionMode)
{
    struct Case
    {
        const char* name;
        MeterStyle style;
        double value;
        const char* texts;
    };

    // A value that rounds to zero keeps its minus sign, while zero itself has no sign. ATTACK
    // shows a plus without a style but not in the gain style, where INPUT does. DETECT names a
    // mode at 2.0 and 5.9; 6.0 has none and falls back to the number with an empty unit, hence the
    // space at the end.
    for (const auto& c :
         { Case { "RANGE", MeterStyle::none, -0.04, "-0.0 dB" }, Case { "RANGE", MeterStyle::none, 0.0, "0.0 dB" },
           Case { "INPUT", MeterStyle::gain, 6.26, "+6.3 dB" }, Case { "ATTACK", MeterStyle::none, 10.0, "+10.0 dB" },
           Case { "ATTACK", MeterStyle::gain, 10.0, "10.0 dB" },
           Case { "DETECT", MeterStyle::detection, 2.0, "40 sample" },
           Case { "DETECT", MeterStyle::detection, 5.9, "30 ms" },
           Case { "DETECT", MeterStyle::detection, 6.0, "6.0 " } })
    {
        juce::Slider knob (c.name);
        knob.setRange (-24.0, 24.0);
        knob.setTextValueSuffix (" dB");
        knob.setValue (c.value);
        EXPECT_EQ (knobValueText (knob, c.style, {}) + " " + knobUnitText (knob, c.style), c.texts);
    }
}

TEST (KnobTexts, ShowThePreviewOnlyTogetherWithItsTick)
{
    KnobWithMeter knob;
    knob.setPreviewValue (-3.0);
    knob.setShowPreviewValue (true);
    // Asking for the preview value is not enough while the tick is hidden: the text remains the
    // knob's own 0.0.
    EXPECT_EQ (knobValueText (knob, MeterStyle::none, knob), "0.0");

    knob.showPreviewTick = true;
    EXPECT_EQ (knobValueText (knob, MeterStyle::none, knob), "-3.0");
}

/** The ATTACK knob on its parameter, which runs from 0.1 to 50 and starts at 1. */
struct KnobEntry : testing::Test
{
    KnobEntry() { knob.setSize (71, 70); }

    juce::TextEditor& openField()
    {
        doubleClick (knob, { 35.0f, 35.0f });
        pumpMessages (20); // The field echoes its first text in a message, which would undo any typing before it.
        return *descendantsOf<juce::TextEditor> (knob).at (0);
    }

    void enter (const juce::String& text, std::initializer_list<int> keys = { juce::KeyPress::returnKey })
    {
        auto& field = openField();
        // The field opens with its whole value selected, so the inserted text replaces it.
        field.insertTextAtCaret (text);

        for (const auto key : keys)
            field.keyPressed (juce::KeyPress (key));

        // The field closes in a later message. A failure here leaves only this helper, and the
        // calling test runs on.
        ASSERT_TRUE (pumpUntil ([&] { return ! knob.isEditingValue(); }));
    }

    Rig rig;
    KnobWithMeter knob;
    // Declared after the rig and the knob, and so destroyed before them, because it is tied to
    // both.
    juce::AudioProcessorValueTreeState::SliderAttachment attachment { rig.processor.parameters, ParamID::attack, knob };
    LogCapture log;
};

TEST_F (KnobEntry, OpensCentredWithTheValueSelectedAndDoesNotResetIt)
{
    rig.set (ParamID::attack, 12.5f);
    auto& field = openField();

    EXPECT_EQ (field.getHighlightedText(), "12.50");
    // A field of 60 by 20 centred in 71 by 70: (71 - 60) / 2 rounds down to 5, and (70 - 20) / 2
    // is 25.
    EXPECT_EQ (field.getBounds(), juce::Rectangle (5, 25, 60, 20));
    EXPECT_NEAR (rig.get (ParamID::attack), 12.5f, 1.0e-4f);
}

TEST_F (KnobEntry, AcceptsTheWholeRangeWithBothEnds)
{
    // The ends 50 and 0.1 are themselves allowed, and a unit typed after the number is ignored.
    for (const auto& [text, value] : { std::pair { "50", 50.0f }, { "0.1", 0.1f }, { "7.5 ms", 7.5f } })
    {
        enter (text);
        EXPECT_NEAR (rig.get (ParamID::attack), value, 1.0e-4f);
    }

    EXPECT_TRUE (log.contains ("Knob value set to: 7.5"));
}

TEST_F (KnobEntry, RejectsAnythingElseWithALogLine)
{
    // The first two lie just outside 0.1 to 50. "letters" reads as 0, which is below the range,
    // and 1e999 is too large for a double. Each entry logs one line, and the parameter stays at
    // its start value of 1.
    for (const auto* text : { "50.01", "0.09", "letters", "nan", "inf", "1e999" })
        enter (text);

    EXPECT_EQ (log.count ("Invalid value: "), 6);
    EXPECT_TRUE (log.contains ("Invalid value: 0 (range: ")) << "letters read as 0";
    EXPECT_NEAR (rig.get (ParamID::attack), 1.0f, 1.0e-4f);
}

TEST_F (KnobEntry, ATypedValueIsOneGesture)
{
    // The field is opened before the callbacks are set, so the events hold nothing but what the
    // entry itself causes.
    auto& field = openField();
    std::string events;
    knob.onDragStart = [&] { events += "begin "; };
    knob.onValueChange = [&] { events += "change "; };
    knob.onDragEnd = [&] { events += "end"; };

    field.setText ("20");
    field.onReturnKey();
    // The parameter attachment turns the start and end of a drag into a gesture for the host, so
    // the change has to fall between them, once.
    EXPECT_EQ (events, "begin change end");
}

TEST_F (KnobEntry, EscapeOrLosingTheFocusDiscardsTheText)
{
    // The return key follows while the field may still be closing, and must not bring back the 20
    // that escape discarded.
    enter ("20", { juce::KeyPress::escapeKey, juce::KeyPress::returnKey });
    pumpMessages (20);

    auto& field = openField();
    field.setText ("30");
    // Called directly, so the test does not depend on the window really having the keyboard focus.
    field.focusLost (juce::Component::focusChangedByMouseClick);

    EXPECT_TRUE (pumpUntil ([&] { return ! knob.isEditingValue(); }));
    EXPECT_NEAR (rig.get (ParamID::attack), 1.0f, 1.0e-4f);
}

TEST_F (KnobEntry, AGreyedOutKnobOpensNoField)
{
    knob.setEnabled (false);
    doubleClick (knob, { 35.0f, 35.0f });
    EXPECT_FALSE (knob.isEditingValue());
}

} // namespace
} // namespace fendracor
