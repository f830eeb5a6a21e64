#include "Displays/Controls/KnobWithMeter.h"

#include "Displays/Controls/KnobPainter.h"

namespace fendracor
{
namespace
{

constexpr int editorWidth = 60, editorHeight = 20;

const juce::Colour editorBackgroundColour { 0xff2a2a2a }, editorOutlineColour { 0xff4a90e2 };

/** A parameter's limits are floats, and a typed 0.1 lies just below the float 0.1. */
bool isWithin (juce::Range<double> range, double value)
{
    constexpr double floatPrecision = std::numeric_limits<float>::epsilon();
    return juce::approximatelyEqual (range.clipValue (value), value, juce::relativeTolerance (floatPrecision));
}

} // namespace

KnobWithMeter::KnobWithMeter (const juce::String& name) : juce::Slider (name)
{
    setLookAndFeel (&knobLookAndFeel);
    setSliderStyle (RotaryHorizontalVerticalDrag);
    setTextBoxStyle (TextBoxBelow, false, 60, 15);
    setUpValueEditor();
}

KnobWithMeter::~KnobWithMeter()
{
    setLookAndFeel (nullptr);
}

void KnobWithMeter::setMeterValue (float level)
{
    // The editor passes the level on each tick, and a knob drawn again draws the window behind it too: so only a new
    // level repaints, and only the ring.
    if (std::isnan (level) || juce::exactlyEqual (std::clamp (level, 0.0f, 1.0f), meterValue))
        return;

    meterValue = std::clamp (level, 0.0f, 1.0f);
    repaint (KnobPainter::meterRingArea (*this));
}

void KnobWithMeter::setPreviewValue (double value)
{
    previewValue = value;
    repaint();
}

void KnobWithMeter::setShowPreviewValue (bool shouldShow)
{
    showPreviewValue = shouldShow;
    repaint();
}

void KnobWithMeter::paint (juce::Graphics& g)
{
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    if (meterStyle == MeterStyle::none)
    {
        knobLookAndFeel.drawKnob (g, *this, *this);
        return;
    }

    // Kept pictures would be resampled between whole pixels, and an empty knob keeps none.
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (! juce::exactlyEqual (scale, std::round (scale)) || scale < 1.0f || getLocalBounds().isEmpty())
    {
        knobLookAndFeel.drawKnobWithPreview (g, *this, *this, meterValue, meterStyle);
        return;
    }

    keepLayers ((int) scale);

    // A picture is drawn at the opacity of the colour in force, which the ring leaves translucent.
    const auto toPoints = juce::AffineTransform::scale (1.0f / scale);
    g.setOpacity (1.0f);
    g.drawImageTransformed (underRing, toPoints);
    knobLookAndFeel.drawMeterRing (g, *this, meterValue, meterStyle);
    g.setOpacity (1.0f);
    g.drawImageTransformed (overRing, toPoints);
}

KnobWithMeter::LayerKey KnobWithMeter::getLayerKey (int scale) const
{
    return { .width = getWidth(),
             .height = getHeight(),
             .scale = scale,
             .value = getValue(),
             .minimum = getMinimum(),
             .maximum = getMaximum(),
             .name = getName(),
             .suffix = getTextValueSuffix(),
             .style = meterStyle,
             .preview = *this };
}

void KnobWithMeter::keepLayers (int scale)
{
    auto key = getLayerKey (scale);

    if (keptLayerKey == key)
        return;

    const auto draw = [&] (juce::Image& layer, auto&& drawLayer)
    {
        layer =
            juce::Image (juce::Image::ARGB, getWidth() * scale, getHeight() * scale, true, juce::SoftwareImageType());
        juce::Graphics g (layer);
        g.addTransform (juce::AffineTransform::scale ((float) scale));
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        drawLayer (g);
    };

    draw (underRing, [&] (juce::Graphics& g) { knobLookAndFeel.drawUnderRing (g, *this); });
    draw (overRing, [&] (juce::Graphics& g) { knobLookAndFeel.drawOverRing (g, *this, *this, meterStyle); });
    keptLayerKey = std::move (key);
}

void KnobWithMeter::mouseDown (const juce::MouseEvent& event)
{
    // Whatever the press changes first, such as the end of a preview, is what a drag starts from.
    juce::NullCheckedInvocation::invoke (onTouch);
    juce::Slider::mouseDown (event);
}

void KnobWithMeter::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // The slider reads the value that it steps from before it tells anyone that a change begins.
    if (isEnabled() && isScrollWheelEnabled())
        juce::NullCheckedInvocation::invoke (onTouch);

    juce::Slider::mouseWheelMove (event, wheel);
}

void KnobWithMeter::mouseDoubleClick (const juce::MouseEvent&)
{
    // The field of a greyed-out knob could not take the focus, and so would never close.
    if (! isEnabled())
        return;

    showValueEditor();
    juce::Logger::writeToLog ("Knob double-clicked: entering value input mode");
}

void KnobWithMeter::setUpValueEditor()
{
    valueEditor.setSelectAllWhenFocused (true);
    valueEditor.setJustification (juce::Justification::centred);
    valueEditor.setFont (juce::FontOptions (12.0f));
    valueEditor.setColour (juce::TextEditor::backgroundColourId, editorBackgroundColour);
    valueEditor.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    valueEditor.setColour (juce::TextEditor::outlineColourId, editorOutlineColour);

    valueEditor.onReturnKey = [this] { applyTextValue(); };
    valueEditor.onEscapeKey = valueEditor.onFocusLost = [this] { hideValueEditor(); };
}

void KnobWithMeter::showValueEditor()
{
    if (isEditingValue())
        return;

    valueEditor.setText (juce::String (getValue(), 2));
    valueEditor.setBounds ((getWidth() - editorWidth) / 2, (getHeight() - editorHeight) / 2, editorWidth, editorHeight);
    addAndMakeVisible (valueEditor);

    // A field that the keys cannot reach would stay open and deaf, as in a host that keeps the keys to itself.
    if (isShowing())
    {
        valueEditor.grabKeyboardFocus();

        if (! valueEditor.hasKeyboardFocus (false))
        {
            juce::Logger::writeToLog ("Knob value field not opened: the window cannot take the keys");
            hideValueEditor();
            return;
        }
    }

    valueEditor.selectAll();
}

void KnobWithMeter::hideValueEditor()
{
    valueEditor.setVisible (false);
    removeChildComponent (&valueEditor);
}

void KnobWithMeter::applyTextValue()
{
    // The field posts its keys, so a Return can arrive after an Escape has closed it.
    if (! isEditingValue())
        return;

    const auto value = valueEditor.getText().getDoubleValue();

    if (isWithin (getRange(), value))
    {
        // The host records automation only inside a gesture.
        const ScopedDragNotification gesture (*this);
        setValue (value, juce::sendNotificationSync);
        juce::Logger::writeToLog ("Knob value set to: " + juce::String (value));
    }
    else
    {
        juce::Logger::writeToLog ("Invalid value: " + juce::String (value) + " (range: " + juce::String (getMinimum())
                                  + " - " + juce::String (getMaximum()) + ")");
    }

    hideValueEditor();
}

} // namespace fendracor
