#pragma once

#include "Displays/Controls/CustomKnobLookAndFeel.h"

namespace fendracor
{

/** The rotary control of a parameter. It can show a meter ring and a preset's preview, and a double-click opens a
    field to type a value into. Its name decides how its arc is drawn. Message thread.
*/
class KnobWithMeter : public juce::Slider, public KnobPreview
{
public:
    explicit KnobWithMeter (const juce::String& name = {});
    ~KnobWithMeter() override;

    MeterStyle meterStyle = MeterStyle::none;

    /** Limits the level to 0..1. One that is not a number is ignored, and only a new level repaints. */
    void setMeterValue (float level);
    float getMeterValue() const { return meterValue; }

    void setPreviewValue (double value);
    void setShowPreviewValue (bool shouldShow);

    void showValueEditor();
    void hideValueEditor();
    bool isEditingValue() const { return valueEditor.getParentComponent() == this; }

    /** Called as a press or a wheel turn begins, before the knob reads the value that it changes. */
    std::function<void()> onTouch;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    /** The knob draws its own value, so the slider's text box is never given a place. */
    void resized() override {}

private:
    /** Everything that what lies under the ring and over it, texts among it, is drawn from. */
    struct LayerKey
    {
        bool operator== (const LayerKey&) const = default;

        int width, height, scale;
        double value, minimum, maximum;
        juce::String name, suffix;
        MeterStyle style;
        KnobPreview preview;
    };

    LayerKey getLayerKey (int scale) const;
    void keepLayers (int scale);
    void setUpValueEditor();
    void applyTextValue();

    // The ring moves many times a second, and what lies under it and over it changes only with the value, the
    // preview or the size: so those are kept as pictures.
    std::optional<LayerKey> keptLayerKey;
    juce::Image underRing, overRing;

    float meterValue = 0.0f;
    CustomKnobLookAndFeel knobLookAndFeel;
    juce::TextEditor valueEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobWithMeter)
};

} // namespace fendracor
