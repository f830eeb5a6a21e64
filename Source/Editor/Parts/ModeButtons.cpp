/*
 * Runs the bottom bar's toggle buttons and keeps two of them in step with the processor's
 * parameters. BYPASS is tied by an attachment, while REVERSE is synchronised by hand:
 * updateReverseMode carries a click to the parameter, and followProcessor carries outside changes
 * back to the button. Both paths end in the same colour update and the same onReverseChanged call.
 * The editor's buttons get their look in addTo, and the destructor takes it away again.
 */
#include "Editor/Parts/ModeButtons.h"

#include "Editor/Parts/ButtonColours.h"
#include "Processor/PluginProcessor.h"
#include "Settings/LocalizedHints.h"
#include "Settings/LocalizedLabels.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

constexpr int buttonWidth = 72, sectionWidth = 50, rowHeight = 20;

void styleModeButton (juce::TextButton& button, juce::LookAndFeel& look)
{
    // The button flips its own state before onClick runs, so a click handler reads the new state,
    // as updateReverseMode does.
    button.setClickingTogglesState (true);
    setButtonColours (button, 0xff555555, 0xffadd8e6, 0xffffffff, 0xff000000);
    button.setSize (buttonWidth, rowHeight);
    button.setLookAndFeel (&look);
}

const char* onOff (bool on)
{
    return on ? "ON" : "OFF";
}

} // namespace

ModeButtons::ModeButtons (PluginProcessor& processorToControl) : processor (processorToControl) {}

ModeButtons::~ModeButtons()
{
    detachParameters();

    for (auto* button : { &bypassButton, &reverseButton, &basicButton, &focusButton, &freezeButton, &analyzerButton,
                          &sidechainButton, &utilityButton })
    {
        // The handlers come from outside and may refer to objects that go before the buttons do.
        // The look and feel is likewise held without being owned, and JUCE expects no component to
        // be using one when it is destroyed.
        button->onClick = nullptr;
        button->setLookAndFeel (nullptr);
    }
}

void ModeButtons::addTo (juce::Component& editor, juce::LookAndFeel& look)
{
    for (auto* button : { &bypassButton, &reverseButton, &focusButton, &freezeButton, &basicButton, &analyzerButton,
                          &sidechainButton, &utilityButton })
    {
        editor.addAndMakeVisible (*button);
        styleModeButton (*button, look);
    }

    // FREEZE has a caption, a hint and colours, but nothing to do: it stays hidden.
    freezeButton.setToggleState (false, juce::dontSendNotification);
    freezeButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff333333));
    freezeButton.setVisible (false);
    freezeButton.setEnabled (false);

    // No notification is sent, so showing the parameter's value does not run the click handler and
    // write that value back.
    reverseButton.setToggleState (isReverseOn(), juce::dontSendNotification);
    updateReverseButtonColours (isReverseOn());
}

void ModeButtons::attachParameters()
{
    // JUCE asserts when an attachment is made for an id that has no parameter, so the button then
    // simply stays unattached.
    if (processor.parameters.getParameter (ParamID::bypass) != nullptr)
        bypassAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
            processor.parameters, ParamID::bypass, bypassButton);
}

void ModeButtons::detachParameters()
{
    bypassAttachment.reset();
}

bool ModeButtons::isReverseOn() const
{
    return isParameterOn (processor.parameters, ParamID::reverse);
}

void ModeButtons::updateReverseMode()
{
    // The click has already flipped the button: from off to on this reads true, and 1.0 goes to
    // the parameter.
    const auto on = reverseButton.getToggleState();
    // Read before the write below, or the log would show the new value twice.
    const auto old = getParameterValue (processor.parameters, ParamID::reverse);
    setParameterValueWithGesture (processor.parameters, ParamID::reverse, on ? 1.0f : 0.0f);
    juce::Logger::writeToLog ("updateReverseMode: DSP parameter changed from " + juce::String (old, 1) + " to "
                              + (on ? "1.0" : "0.0"));
    juce::Logger::writeToLog (juce::String ("Reverse mode updated: ") + onOff (on) + " - DSP parameter updated");

    updateReverseButtonColours (on);
    juce::NullCheckedInvocation::invoke (onReverseChanged, on);
    juce::Logger::writeToLog (juce::String::fromUTF8 ("updateReverseMode: 페이더 그래프 리버스 모드 ") + onOff (on));

    // Set through its object just before, the parameter agrees with the button whenever it exists.
    if (processor.parameters.getParameter (ParamID::reverse) != nullptr)
        juce::Logger::writeToLog (juce::String ("syncReverseButtonWithDSP: Already in sync - DSP: ")
                                  + onOff (isReverseOn()) + ", Button: " + onOff (on));
}

void ModeButtons::updateReverseButtonColours (bool on)
{
    // Each branch passes equal values in pairs, so the colours follow this argument and not the
    // button's toggle state. Code that changes the state must therefore call this too.
    if (on)
        setButtonColours (reverseButton, 0xffff6b35, 0xffff6b35, 0xff000000, 0xff000000);
    else
        setButtonColours (reverseButton, 0xff555555, 0xff555555, 0xffffffff, 0xffffffff);

    reverseButton.repaint();
}

void ModeButtons::followProcessor()
{
    // Acts only on a difference. If automation turns the parameter on while the button is off, one
    // tick updates the button and calls onReverseChanged with true; the next tick finds them equal
    // and does nothing. A click has already written the parameter, so it is not reported a second
    // time from here.
    if (const auto on = isReverseOn(); on != reverseButton.getToggleState())
    {
        juce::Logger::writeToLog (juce::String ("syncReverseButtonFromDSP: DSP changed - DSP: ") + onOff (on)
                                  + ", Button: " + onOff (! on) + " - Updating button");
        reverseButton.setToggleState (on, juce::dontSendNotification);
        updateReverseButtonColours (on);
        juce::NullCheckedInvocation::invoke (onReverseChanged, on);
        juce::Logger::writeToLog (juce::String ("syncReverseButtonFromDSP: Button forced to ") + onOff (on));
    }
}

void ModeButtons::updateBypassButtonState (bool on)
{
    // Changes only what the button shows: without a notification neither a click handler nor the
    // attachment hears of it.
    bypassButton.setToggleState (on, juce::dontSendNotification);
    juce::Logger::writeToLog (juce::String ("updateBypassButtonState: BYPASS button updated to ") + onOff (on));
}

void ModeButtons::showAdvanced (bool on)
{
    basicButton.setToggleState (on, juce::dontSendNotification);
    basicButton.setButtonText (getLocalizedLabels (languageIndex)[on ? LabelSlot::advanced : LabelSlot::basic]);
}

void ModeButtons::layOut (int width, int height, bool mini)
{
    // A 20-pixel row that starts 30 above the bottom leaves 10 pixels free beneath it.
    const int y = height - 30;

    // The left group steps by 76 pixels, a 72-pixel button and a gap of 4: 140, 216, 292, 368,
    // 444. A new width for the buttons needs new positions here.
    bypassButton.setBounds (140, y, buttonWidth, rowHeight);
    basicButton.setBounds (216, y, buttonWidth, rowHeight);
    reverseButton.setBounds (292, y, buttonWidth, rowHeight);
    focusButton.setBounds (368, y, buttonWidth, rowHeight);
    freezeButton.setBounds (444, y, buttonWidth, rowHeight);
    // The section buttons are measured from the right edge. In a window 1000 wide, ANALYZER covers
    // 870 to 920, SIDECHAIN 815 to 865 and UTILITY 590 to 640.
    analyzerButton.setBounds (width - 130, y, sectionWidth, rowHeight);
    sidechainButton.setBounds (width - 185, y, sectionWidth, rowHeight);
    utilityButton.setBounds (width - 410, y, sectionWidth, rowHeight);

    reverseButton.setVisible (! mini);
    focusButton.setVisible (! mini);
    freezeButton.setVisible (false);
    freezeButton.setEnabled (false);

    for (auto* button : { &bypassButton, &basicButton, &analyzerButton, &sidechainButton, &utilityButton })
        button->setVisible (true);
}

void ModeButtons::applyLanguage (LanguageIndex language)
{
    // Stored before the labels are set, because showAdvanced reads it at the end of this method
    // and on later switches.
    languageIndex = language;
    const auto labels = getLocalizedLabels (language);

    bypassButton.setButtonText (labels[LabelSlot::bypass]);
    reverseButton.setButtonText (labels[LabelSlot::reverse]);
    focusButton.setButtonText (labels[LabelSlot::focus]);
    freezeButton.setButtonText (labels[LabelSlot::freeze]);
    analyzerButton.setButtonText (labels[LabelSlot::analyzer]);
    sidechainButton.setButtonText (labels[LabelSlot::sidechain]);
    utilityButton.setButtonText (labels[LabelSlot::utility]);
    // BASIC has two captions, so its text depends on its state; passing the present state back
    // renews the text alone.
    showAdvanced (basicButton.getToggleState());
}

void ModeButtons::registerHints (HintRegistry& hints, LanguageIndex language)
{
    const auto texts = getLocalizedHints (language);

    hints.add (bypassButton, texts[HintSlot::bypass]);
    hints.add (freezeButton, texts[HintSlot::freeze]);
    hints.add (focusButton, texts[HintSlot::focus]);
    hints.add (reverseButton, texts[HintSlot::reverse]);
    hints.add (analyzerButton, texts[HintSlot::analyzer]);
    hints.add (sidechainButton, texts[HintSlot::sidechain]);
    hints.add (utilityButton, texts[HintSlot::utility]);
    hints.add (basicButton, texts[HintSlot::basicAdvanced]);
}

void ModeButtons::applyThemeColours (juce::LookAndFeel& look)
{
    for (auto* button : { &freezeButton, &basicButton, &analyzerButton, &focusButton, &sidechainButton, &utilityButton,
                          &bypassButton })
    {
        // A button that already resolves to this look is skipped, which spares it a needless
        // look-and-feel change.
        if (&button->getLookAndFeel() != &look)
            button->setLookAndFeel (&look);

        // Replaces the colours given in addTo, including FREEZE's own, so this has to run after it
        // to have effect.
        setButtonColours (*button, 0xff555555, 0xffff8800, 0xffffffff, 0xff000000);
    }

    // REVERSE keeps the colours that tell its state.
    updateReverseButtonColours (reverseButton.getToggleState());
}

} // namespace fendracor
