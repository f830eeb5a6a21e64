/*
 * Shows the sidechain's source, filter, cutoffs and gain, and passes on what the user chooses.
 * Data runs in a circle: a click or a slider move writes to the processor, or to a detached set of
 * settings when there is none, and refreshFromProcessor reads the settings back into the controls.
 * That refresh sends no notifications, so showing a value cannot change it. The panel's timer
 * calls it too, which brings in changes made elsewhere.
 */
#include "SidePanel/SidechainSection.h"

#include "Processor/PluginProcessor.h"
#include "Settings/HintSystem.h"
#include "SidePanel/KeyFilterChoice.h"
#include "SidePanel/PanelStyle.h"

namespace fendracor
{
namespace
{

// The noteHeight of 40 pixels in resized is meant for these four lines, so a longer note needs
// more height there.
constexpr auto routingNote = "For Pro Tools & Cubase:\n1. Assign bus on DAW sidechain menu\n"
                             "2. Select Self or EXT/BUS before Play\n3. If added during play, reopen plugin";

// The resetValue is both where a slider stands before the first refresh and where a double-click
// returns it.
struct SliderRange
{
    double minimum, maximum, step, resetValue;
};

// The two cutoff ranges meet at 2000 Hz, so the sliders cannot set the high-pass above the
// low-pass. Their reset values are the outer ends, 20 and 20000 Hz, where the filters cut the
// least.
constexpr SliderRange hpfRange { 20.0, 2000.0, 1.0, 20.0 }, lpfRange { 2000.0, 20000.0, 1.0, 20000.0 },
    gainRange { -24.0, 24.0, 0.1, 0.0 };

void setUpSlider (juce::Slider& slider, const SliderRange& range)
{
    using S = juce::Slider;
    slider.setSliderStyle (S::LinearVertical);
    slider.setTextBoxStyle (S::TextBoxBelow, false, 80, 20);
    slider.setRange (range.minimum, range.maximum, range.step);
    slider.setValue (range.resetValue, juce::dontSendNotification);
    // A double-click counts as a change by the user: it runs onValueChange, so the reset reaches
    // the settings as a drag would.
    slider.setDoubleClickReturnValue (true, range.resetValue);

    slider.setColour (S::thumbColourId, PanelStyle::orange);
    slider.setColour (S::trackColourId, PanelStyle::darkGrey);
    slider.setColour (S::backgroundColourId, juce::Colour (0xff1a1a1a));
    slider.setColour (S::textBoxTextColourId, juce::Colours::white);
    slider.setColour (S::textBoxBackgroundColourId, PanelStyle::darkGrey);
    slider.setColour (S::textBoxOutlineColourId, juce::Colour (0xff404040));
    slider.setColour (S::textBoxHighlightColourId, PanelStyle::orange);
}

// Leaves a slider alone while the mouse holds it, or the panel's refresh each second could pull
// the thumb away during a drag. The slider rounds and limits what it shows, and without a
// notification that stays on screen: a gain of 6.04 dB shows as 6.0, and the setting keeps 6.04.
void showValue (juce::Slider& slider, double value)
{
    if (! slider.isMouseButtonDown())
        slider.setValue (value, juce::dontSendNotification);
}

} // namespace

// The name controls stands for the processor's settings if there is a processor and for
// detachedControls if not, so code that goes through it needs no null check. Only calls to the
// processor's own methods do.
SidechainSection::SidechainSection (PluginProcessor* processorToUse)
    : processor (processorToUse), controls (processorToUse != nullptr ? *processorToUse : detachedControls)
{
    setUpButtons();
    setUpSliders();

    const std::pair<juce::Label*, const char*> labels[] {
        { &sourceLabel, "sourceLabel" },       { &filterLabel, "filterLabel" }, { &soloLabel, "soloLabel" },
        { &frequencyLabel, "frequencyLabel" }, { &hpfLabel, "hpfLabel" },       { &lpfLabel, "lpfLabel" },
        { &gainTitleLabel, "gainTitleLabel" }, { &gainLabel, "gainLabel" },
    };

    for (auto [label, name] : labels)
    {
        label->setName (name);
        PanelStyle::setLabelStyle (*label, juce::FontOptions (10.0f), juce::Colours::white,
                                   juce::Justification::centred);
        addAndMakeVisible (label);
    }

    // This label has no slot in applyCaptions, so the note stays in English in every language.
    sidechainInfoLabel.setName ("sidechainInfoLabel");
    sidechainInfoLabel.setText (routingNote, juce::dontSendNotification);
    PanelStyle::setLabelStyle (sidechainInfoLabel, juce::FontOptions (9.0f), juce::Colour (0xffadd8e6),
                               juce::Justification::bottomRight);
    addAndMakeVisible (sidechainInfoLabel);

    // Comes after the set-up, because the sliders need their ranges before they can take the
    // values in force; a default range would limit them.
    refreshFromProcessor();
}

// The buttons must let go of soloLookAndFeel before it is destroyed. JUCE asserts if a
// look-and-feel dies while a component still uses it.
SidechainSection::~SidechainSection()
{
    hpfSoloButton.setLookAndFeel (nullptr);
    lpfSoloButton.setLookAndFeel (nullptr);
}

void SidechainSection::setUpButtons()
{
    const std::pair<juce::TextButton*, const char*> buttons[] {
        { &selfButton, "selfButton" },
        { &extBusButton, "extBusButton" },
        { &filterBypassButton, "filterBypassButton" },
        { &hpfButton, "hpfButton" },
        { &lpfButton, "lpfButton" },
        { &bothFiltersButton, "bothFiltersButton" },
        { &hpfSoloButton, "hpfSoloButton" },
        { &lpfSoloButton, "lpfSoloButton" },
    };

    // The buttons show what is in force, so a click only asks for a change and never toggles by itself.
    for (auto [button, name] : buttons)
    {
        button->setName (name);
        button->setClickingTogglesState (false);
        PanelStyle::setColours (*button, PanelStyle::orangeToggle);
        addAndMakeVisible (*button);
    }

    hpfSoloButton.setLookAndFeel (&soloLookAndFeel);
    lpfSoloButton.setLookAndFeel (&soloLookAndFeel);

    selfButton.onClick = [this] { selectKeySource (SidechainSource::self); };
    extBusButton.onClick = [this] { selectKeySource (SidechainSource::ext); };
    filterBypassButton.onClick = [this] { selectFilter (KeyFilterType::none); };
    hpfButton.onClick = [this] { selectFilter (KeyFilterType::highPass); };
    lpfButton.onClick = [this] { selectFilter (KeyFilterType::lowPass); };
    bothFiltersButton.onClick = [this] { selectFilter (KeyFilterType::bandPass); };
    hpfSoloButton.onClick = [this] { toggleSolo (KeyFilterType::highPass); };
    lpfSoloButton.onClick = [this] { toggleSolo (KeyFilterType::lowPass); };
}

void SidechainSection::setUpSliders()
{
    hpfSlider.setName ("hpfSlider");
    lpfSlider.setName ("lpfSlider");
    sidechainGainSlider.setName ("sidechainGainSlider");

    // Ranges and start values come before the callbacks below are attached, so building the
    // section writes nothing to the processor.
    setUpSlider (hpfSlider, hpfRange);
    setUpSlider (lpfSlider, lpfRange);
    setUpSlider (sidechainGainSlider, gainRange);

    // With a processor the cutoff goes through its setter, not straight into the settings as the
    // gain does. Without one the value is kept in the detached settings, so the next refresh finds
    // it there and the slider does not jump back.
    hpfSlider.onValueChange = [this]
    {
        if (processor != nullptr)
            processor->setSidechainHPFFreq ((float) hpfSlider.getValue());
        else
            controls.sidechainHPFHz = (float) hpfSlider.getValue();
    };

    lpfSlider.onValueChange = [this]
    {
        if (processor != nullptr)
            processor->setSidechainLPFFreq ((float) lpfSlider.getValue());
        else
            controls.sidechainLPFHz = (float) lpfSlider.getValue();
    };

    sidechainGainSlider.onValueChange = [this] { controls.sidechainGainDb = (float) sidechainGainSlider.getValue(); };

    for (auto* slider : { &hpfSlider, &lpfSlider, &sidechainGainSlider })
        addAndMakeVisible (*slider);
}

void SidechainSection::selectKeySource (int source)
{
    // EXT/BUS always selects the external input, never the bus.
    if (processor != nullptr)
        processor->selectSidechainSource (source);
    else
        controls.sidechainSourceIndex = source;

    // Moves the light at once instead of at the panel's next timer tick, and shows the source that
    // is now in the settings, not simply the button clicked.
    refreshFromProcessor();
}

void SidechainSection::selectFilter (KeyFilterType filter)
{
    KeyFilterChoice::select (controls, filter);
    refreshFromProcessor();
}

void SidechainSection::toggleSolo (KeyFilterType filter)
{
    KeyFilterChoice::toggleSolo (controls, filter);
    refreshFromProcessor();
}

// Callable at any time on the message thread, and the one place that sets the lights of the
// buttons.
void SidechainSection::refreshFromProcessor()
{
    // Any index other than self lights EXT/BUS, so exactly one of the two source buttons is lit.
    const auto selfKeyed = controls.sidechainSourceIndex == SidechainSource::self;
    selfButton.setToggleState (selfKeyed, juce::dontSendNotification);
    extBusButton.setToggleState (! selfKeyed, juce::dontSendNotification);

    // One value drives six buttons. With highPass, hpfButton and hpfSoloButton light up and the
    // other four go dark; with bandPass only bothFiltersButton is lit.
    const auto filter = keyFilterInForce (controls);
    filterBypassButton.setToggleState (filter == KeyFilterType::none, juce::dontSendNotification);
    hpfButton.setToggleState (filter == KeyFilterType::highPass, juce::dontSendNotification);
    lpfButton.setToggleState (filter == KeyFilterType::lowPass, juce::dontSendNotification);
    bothFiltersButton.setToggleState (filter == KeyFilterType::bandPass, juce::dontSendNotification);
    hpfSoloButton.setToggleState (filter == KeyFilterType::highPass, juce::dontSendNotification);
    lpfSoloButton.setToggleState (filter == KeyFilterType::lowPass, juce::dontSendNotification);

    showValue (hpfSlider, controls.sidechainHPFHz);
    showValue (lpfSlider, controls.sidechainLPFHz);
    showValue (sidechainGainSlider, controls.sidechainGainDb);
}

void SidechainSection::applyCaptions (const LocalizedCaptions& captions)
{
    using C = CaptionSlot;

    // Each control is paired with its slot by name, so the order here is free. A new captioned
    // control needs its own pair, or it stays without text.
    const std::pair<juce::Label*, CaptionSlot> labels[] {
        { &sourceLabel, C::sourceHeading },  { &filterLabel, C::filterHeading },
        { &soloLabel, C::soloHeading },      { &frequencyLabel, C::frequencyHeading },
        { &gainTitleLabel, C::gainHeading }, { &hpfLabel, C::hpfCaption },
        { &lpfLabel, C::lpfCaption },        { &gainLabel, C::gainCaption },
    };

    for (auto [label, slot] : labels)
        label->setText (captions[slot], juce::dontSendNotification);

    const std::pair<juce::Button*, CaptionSlot> buttons[] {
        { &selfButton, C::self },       { &extBusButton, C::extBus },   { &filterBypassButton, C::filterBypass },
        { &hpfButton, C::hpf },         { &lpfButton, C::lpf },         { &bothFiltersButton, C::bothFilters },
        { &hpfSoloButton, C::hpfSolo }, { &lpfSoloButton, C::lpfSolo },
    };

    for (auto [button, slot] : buttons)
        button->setButtonText (captions[slot]);
}

// The hints are fixed English texts and do not follow applyCaptions, so they need no second call
// when the language changes.
void SidechainSection::registerHints()
{
    const std::pair<juce::Component*, const char*> hints[] {
        { &selfButton, "Self: Uses the main input signal for gate detection. The gate will respond to the same "
                       "signal that is being processed." },
        { &extBusButton, "EXT/BUS: Uses external sidechain input for gate detection. Configure the sidechain source "
                         "in your DAW's plugin routing menu." },
        { &filterBypassButton, "Filter Bypass: Disables all sidechain filtering. The raw sidechain signal is used for "
                               "gate detection." },
        { &hpfButton, "HPF: Enables high-pass filtering on the sidechain signal. Removes low frequencies from gate "
                      "detection." },
        { &lpfButton, "LPF: Enables low-pass filtering on the sidechain signal. Removes high frequencies from gate "
                      "detection." },
        { &bothFiltersButton, "HPF+LPF: Enables both high-pass and low-pass filtering on the sidechain signal for "
                              "precise frequency control." },
        { &hpfSoloButton, "HPF Solo: Solo the high-pass filtered sidechain signal to monitor what frequencies are "
                          "being used for gate detection." },
        { &lpfSoloButton, "LPF Solo: Solo the low-pass filtered sidechain signal to monitor what frequencies are "
                          "being used for gate detection." },
        { &hpfSlider, "HPF Frequency: Sets the high-pass filter cutoff frequency for the sidechain signal. Higher "
                      "values remove more low frequencies." },
        { &lpfSlider, "LPF Frequency: Sets the low-pass filter cutoff frequency for the sidechain signal. Lower "
                      "values remove more high frequencies." },
        { &sidechainGainSlider, "Sidechain Gain: Controls the level of the sidechain signal used for gate detection. "
                                "Useful for fine-tuning gate response." },
    };

    for (auto [component, text] : hints)
        HintSystem::getInstance().addHint (component, text);
}

void SidechainSection::paint (juce::Graphics& g)
{
    // The cast picks the overload that takes alpha from 0 to 255, where 0x80 is about half; a
    // plain int would be ambiguous with the float one.
    g.setColour (juce::Colour (0xff808080).withAlpha ((juce::uint8) 0x80));
    // Set by resized; until then the rectangle is empty and nothing is drawn.
    g.fillRect (sectionDivider);
}

void SidechainSection::resized()
{
    using PanelStyle::box;
    const auto width = getWidth(), height = getHeight();

    // Two columns: the source and filter buttons on the left, centred, and the sliders at the top on the right.
    const auto left = std::min (width, (int) (width * 0.35));
    // For a section 400 wide and 300 high, left is 140, column 124 and y0 48.
    const auto x0 = 8, column = std::max (0, left - 16), y0 = (std::max (0, height) - 204) / 2;
    // Two buttons with a gap of 8 fill the column: 124 gives 58 each, at x 8 and 74, ending at
    // 132. In a very narrow section half falls below zero, and box turns that into no width.
    const auto half = (column - 8) / 2;

    sourceLabel.setBounds (box (x0, y0, column, 16));
    selfButton.setBounds (box (x0, y0 + 20, column - 8, 20));
    extBusButton.setBounds (box (x0, y0 + 44, column - 8, 20));
    filterLabel.setBounds (box (x0, y0 + 72, column, 16));
    filterBypassButton.setBounds (box (x0, y0 + 92, half, 20));
    hpfButton.setBounds (box (x0 + half + 8, y0 + 92, half, 20));
    lpfButton.setBounds (box (x0, y0 + 116, half, 20));
    bothFiltersButton.setBounds (box (x0 + half + 8, y0 + 116, half, 20));
    soloLabel.setBounds (box (x0, y0 + 144, column, 16));
    hpfSoloButton.setBounds (box (x0, y0 + 164, half, 20));
    lpfSoloButton.setBounds (box (x0 + half + 8, y0 + 164, half, 20));
    sectionDivider = box (x0 + column + 8, 0, 1, height);

    const auto rx = left + 8, rw = std::max (0, width - left - 16), rh = std::max (0, height);
    // Three equal sliders with gaps of 8. At a width of 400, rx is 148, rw 244 and c 76, which
    // puts them at x 156, 240 and 324.
    const auto c = std::max (0, (rw - 16) / 3);

    // The sliders give up height before the routing note is cut: it keeps its four lines above the bottom margin.
    constexpr int slidersTop = 28, captionGap = 4, captionHeight = 16, noteHeight = 40, noteMargin = 8;
    constexpr int tallestSliders = 120, shortestSliders = 40;
    // A height of 300 leaves 200, cut to 120; 180 leaves 80, used as it is; 100 leaves 0, raised
    // to 40.
    const auto sliderHeight = std::clamp (rh - slidersTop - captionGap - captionHeight - 4 - noteHeight - noteMargin,
                                          shortestSliders, tallestSliders);
    // At a height of 180 captionsEnd is 132, just where the note begins. At 100 it is 92, and the
    // note starts there instead of at 52, so it runs past the bottom but never over the captions.
    const auto captionsTop = slidersTop + sliderHeight + captionGap, captionsEnd = captionsTop + captionHeight + 4;

    // Spans both cutoff sliders and the gap between them, as one heading for the pair.
    frequencyLabel.setBounds (box (rx + 8, 8, 2 * c + 8, 16));
    hpfSlider.setBounds (box (rx + 8, slidersTop, c, sliderHeight));
    hpfLabel.setBounds (box (rx + 8, captionsTop, c, captionHeight));
    lpfSlider.setBounds (box (rx + 16 + c, slidersTop, c, sliderHeight));
    lpfLabel.setBounds (box (rx + 16 + c, captionsTop, c, captionHeight));
    gainTitleLabel.setBounds (box (rx + 24 + 2 * c, 8, c, 16));
    sidechainGainSlider.setBounds (box (rx + 24 + 2 * c, slidersTop, c, sliderHeight));
    gainLabel.setBounds (box (rx + 24 + 2 * c, captionsTop, c, captionHeight));

    // Under the captions of the sliders, and at the bottom where there is room.
    sidechainInfoLabel.setBounds (
        box (rx + 8, std::max (captionsEnd, rh - noteHeight - noteMargin), rw - 16, noteHeight));
}

} // namespace fendracor
