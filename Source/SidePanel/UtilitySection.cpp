/*
 * Lets the user choose the theme, the advanced-only mode and the waveform's display, and open the
 * linked pages. Theme and advanced-only are stored through GlobalSettings, and refresh() brings
 * the stored values back to the controls. Density, buffer size and fader opacity each have a
 * ParameterControl, whose callback puts a value on its control without notification, so that
 * showing a value does not write it again. The waveform may appear or change later:
 * waveformWithSettings remembers which one has had the density and opacity, and clearing it makes
 * applyToWaveform() hand them over again.
 */
#include "SidePanel/UtilitySection.h"

#include "Displays/TextFit.h"
#include "Displays/Waveform/WaveformComponent.h"
#include "Processor/PluginProcessor.h"
#include "Settings/GlobalSettings.h"
#include "Settings/HintSystem.h"
#include "Settings/LocalizedHints.h"
#include "SidePanel/PanelStyle.h"
#include "SidePanel/ParameterControl.h"
#include "SidePanel/SitePages.h"
#include "Support/Guard.h"
#include "Support/ParameterAccess.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

constexpr std::array bufferSizes { 256, 512, 1024, 2048 };
// The first is an item index of the density combo, Low. The second is a step of the opacity
// slider, which faderOpacityForStep() turns into 0.6.
constexpr int lowestDensityIndex = 2, defaultFaderOpacity = 2;

constexpr PanelStyle::ButtonColours advancedColours { 0xff2a2a2a, 0xff4a90e2, 0xffffffff, 0xff000000 };
constexpr PanelStyle::ButtonColours linkColours { 0xff555555, 0xff90ee90, 0xffffffff, 0xff000000 };

juce::String aboutText()
{
    return juce::String ("Fendracor v") + JucePlugin_VersionString
           + "\nA noise gate with an internal fader\nDesigned by QUENTARO LAB\nMade by QUENTARO LAB\n"
             "\xc2\xa9 QUENTARO LAB. All rights reserved.";
}

// The parameter's value is the item index, cut to a whole number: 1.9 gives 1 and 2.9 gives 2.
// Anything below 0, from 3 up, or NaN gives Low, so the cast only sees values that an int can
// hold.
int densityIndexFor (float value)
{
    return value >= 0.0f && value < (float) lowestDensityIndex + 1.0f ? (int) value : lowestDensityIndex;
}

// The parameter holds the size itself, not its index: 1024.0 is found at index 2. A size that is
// not in the list, such as 300, shows as the first item, 256.
int bufferIndexFor (float value)
{
    const auto found = std::ranges::find (bufferSizes, juce::roundToInt (value));
    return found != bufferSizes.end() ? (int) std::distance (bufferSizes.begin(), found) : 0;
}

// Index -1, a combo with nothing selected, becomes Medium just as index 1 does.
VertexDensityMode densityModeFor (int index)
{
    return index == 0 ? VertexDensityMode::High : index == 2 ? VertexDensityMode::Low : VertexDensityMode::Medium;
}

} // namespace

// Keeps a reference to the caller's waveform pointer, not a copy, so that variable has to outlive
// the section. In return a waveform that is set later is seen without a call.
UtilitySection::UtilitySection (juce::AudioProcessorValueTreeState& state, PluginProcessor* processorToUse,
                                WaveformComponent* const& waveform)
    : valueTreeState (state), processor (processorToUse), editorWaveform (waveform)
{
    setUpThemeAndLinks();
    setUpWaveformChoices();

    aboutLabel.setName ("aboutLabel");
    aboutLabel.setText (aboutText(), juce::dontSendNotification);
    PanelStyle::setLabelStyle (aboutLabel, juce::FontOptions (11.0f), juce::Colour (0xffd3d3d3),
                               juce::Justification::bottomRight);

    for (juce::Component* child : std::initializer_list<juce::Component*> {
             &advancedOnlyButton, &manualButton, &videoChannelButton, &forumButton, &themeLabel, &themeSlider,
             &bufferLabel, &bufferSizeCombo, &densityLabel, &densityCombo, &faderOpacityLabel, &faderOpacitySlider,
             &aboutLabel })
        addAndMakeVisible (child);

    // Comes last: it sets controls that need their ranges first, and applyToWaveform() reads
    // density and opacity back from them.
    refresh();
}

UtilitySection::~UtilitySection()
{
    // comboLookAndFeel is declared after the combos and so is destroyed before them. They have to
    // let go of it here, while it still exists.
    bufferSizeCombo.setLookAndFeel (nullptr);
    densityCombo.setLookAndFeel (nullptr);
}

void UtilitySection::setUpThemeAndLinks()
{
    themeLabel.setFont (juce::FontOptions (12.0f));
    themeSlider.setName ("themeSlider");
    themeSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    themeSlider.setTextBoxStyle (juce::Slider::TextBoxLeft, false, 40, 20);
    themeSlider.setRange (0.0, 9.0, 1.0);
    themeSlider.setColour (juce::Slider::thumbColourId, juce::Colour (0xffffc896));
    themeSlider.setColour (juce::Slider::trackColourId, juce::Colour (0xff555555));
    themeSlider.setColour (juce::Slider::backgroundColourId, juce::Colours::black);
    // Runs for the user's changes only, as refresh() sets the slider without notification. The
    // setting is stored first, then the processor's copy, and the callback comes last, when both
    // already hold the new theme. Without a processor only the setting changes.
    themeSlider.onValueChange = [this]
    {
        const auto theme = (ThemeType) themeSlider.getValue();
        GlobalSettings::getInstance().setTheme (theme);

        if (processor != nullptr)
        {
            processor->currentTheme = theme;
            juce::NullCheckedInvocation::invoke (processor->themeCallback, theme);
        }
    };

    advancedOnlyButton.setName ("advancedOnlyButton");
    // The button does not flip itself. Its state changes in refresh(), from the stored setting, so
    // the two cannot drift apart through a click.
    advancedOnlyButton.setClickingTogglesState (false);
    PanelStyle::setColours (advancedOnlyButton, advancedColours);
    advancedOnlyButton.onClick = [this]
    {
        // A click changes the stored setting, which the switch shows.
        auto& settings = GlobalSettings::getInstance();
        // Taken from the setting and not from the button, which may show an older state if the
        // setting was changed elsewhere.
        const auto on = ! settings.globalAdvancedOnly;
        settings.setAdvancedOnly (on);
        // The plugin's own parameter follows the user-wide setting, as one complete gesture for
        // the host.
        setParameterValueWithGesture (valueTreeState, ParamID::advancedOnly, on ? 1.0f : 0.0f);
        refresh();

        // The window around the panel follows at once, also before it listens to the setting.
        juce::NullCheckedInvocation::invoke (onAdvancedOnlyClicked, on);
    };

    for (auto* link : { &manualButton, &videoChannelButton, &forumButton })
    {
        link->setClickingTogglesState (false);
        PanelStyle::setColours (*link, linkColours);
    }

    manualButton.setName ("manualButton");
    videoChannelButton.setName ("videoChannelButton");
    forumButton.setName ("forumButton");
    manualButton.onClick = [this] { openManualPage(); };
    // The address is read at each click, so one that is set later works without building the
    // section again.
    videoChannelButton.onClick = [this]
    {
        openOrExplain (GlobalSettings::getInstance().globalVideoChannelAddress, "YouTube",
                       "Could not open video channel", "video channel", GlobalSettings::videoChannelAddressKey);
    };
    forumButton.onClick = [this]
    {
        openOrExplain (SitePages::page (SitePages::forumPath), "Forum", "Could not open forum page", "site",
                       GlobalSettings::siteAddressKey);
    };
}

void UtilitySection::setUpWaveformChoices()
{
    for (auto* label : { &bufferLabel, &densityLabel, &faderOpacityLabel })
        PanelStyle::setLabelStyle (*label, juce::FontOptions (14.0f), juce::Colours::white,
                                   juce::Justification::centredLeft);

    themeLabel.setName ("themeLabel");
    bufferLabel.setName ("bufferLabel");
    densityLabel.setName ("densityLabel");
    faderOpacityLabel.setName ("faderOpacityLabel");

    bufferSizeCombo.setName ("bufferSizeCombo");
    densityCombo.setName ("densityCombo");

    // Item IDs run from 1 to 4, because a ComboBox keeps ID 0 for "nothing selected". The rest of
    // the code goes by index, which starts at 0 and matches bufferSizes.
    for (const auto size : bufferSizes)
        bufferSizeCombo.addItem (juce::String (size), bufferSizeCombo.getNumItems() + 1);

    // The order has to stay that of VertexDensityMode, since the item index is what the parameter
    // stores.
    densityCombo.addItemList ({ "High", "Medium", "Low" }, 1);

    for (auto* combo : { &bufferSizeCombo, &densityCombo })
    {
        combo->setColour (juce::ComboBox::backgroundColourId, PanelStyle::darkGrey);
        combo->setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff4a4a4a));
        combo->setColour (juce::ComboBox::textColourId, juce::Colours::white);
        combo->setLookAndFeel (&comboLookAndFeel);
    }

    faderOpacitySlider.setName ("faderOpacitySlider");
    faderOpacitySlider.setSliderStyle (juce::Slider::LinearHorizontal);
    faderOpacitySlider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // Five whole steps, one for each opacity in faderOpacityForStep(): 0 is opaque and 4 gives
    // 0.2. A wider range would fall back to 0.8 for the added steps.
    faderOpacitySlider.setRange (0.0, 4.0, 1.0);
    faderOpacitySlider.setDoubleClickReturnValue (true, defaultFaderOpacity);
    faderOpacitySlider.setColour (juce::Slider::backgroundColourId, PanelStyle::darkGrey);
    faderOpacitySlider.setColour (juce::Slider::thumbColourId, PanelStyle::orange);
    faderOpacitySlider.setColour (juce::Slider::trackColourId, juce::Colour (0xff4a4a4a));

    // The callbacks select combo items by index and set the slider, so the items and the range
    // have to be in place before these are created.
    density = std::make_unique<ParameterControl> (valueTreeState, ParamID::vertexDensity,
                                                  [this] (float value) { showDensity (value); });
    bufferSize = std::make_unique<ParameterControl> (valueTreeState, ParamID::bufferSize,
                                                     [this] (float value) { showBufferSize (value); });
    faderOpacity = std::make_unique<ParameterControl> (valueTreeState, ParamID::faderOpacity,
                                                       [this] (float value) { showFaderOpacity (value); });

    // Only writes the parameter; handing the density to the waveform is left to showDensity().
    // With nothing selected the index is -1, and Medium is written instead.
    densityCombo.onChange = [this]
    {
        const auto index = densityCombo.getSelectedItemIndex();
        density->set ((float) (index >= 0 ? index : (int) VertexDensityMode::Medium));
    };

    bufferSizeCombo.onChange = [this] { onBufferSizeChanged(); };
    // A drag is bracketed by begin() and end(), with the values written in between by
    // onFaderOpacityChanged().
    faderOpacitySlider.onDragStart = [this] { faderOpacity->begin(); };
    faderOpacitySlider.onDragEnd = [this] { faderOpacity->end(); };
    faderOpacitySlider.onValueChange = [this] { onFaderOpacityChanged(); };
}

// Stores the chosen size in both the processor and its parameter. Without a processor neither is
// written, and only the repaint remains. An exception is logged and does not reach the combo's
// caller.
void UtilitySection::onBufferSizeChanged()
{
    guarded (failureOf ("SidePanelComponent bufferSizeCombo onChange"),
             [this]
             {
                 const auto index = bufferSizeCombo.getSelectedItemIndex();
                 const auto size =
                     index >= 0 && index < (int) bufferSizes.size() ? bufferSizes[(size_t) index] : bufferSizes.front();
                 if (processor != nullptr)
                 {
                     // Set before the parameter, so that whatever reacts to the parameter's change
                     // already finds the new size here.
                     processor->currentBufferSize = size;
                     bufferSize->set ((float) size);
                 }

                 if (editorWaveform != nullptr)
                     editorWaveform->repaint();
             });
}

// With a processor this only writes the parameter, and showFaderOpacity() is what passes a value
// on to the waveform.
void UtilitySection::onFaderOpacityChanged()
{
    guarded (failureOf ("SidePanelComponent faderOpacitySlider onValueChange"),
             [this]
             {
                 if (processor != nullptr)
                 {
                     faderOpacity->set ((float) faderOpacitySlider.getValue());
                     return;
                 }

                 // With no parameter to follow, the waveform takes the slider's value itself.
                 waveformWithSettings = nullptr;
                 // Reads the slider again, which already holds the new value.
                 applyToWaveform();
             });
}

// The combo has to be set first, because applyToWaveform() reads the density from it. The waveform
// is forgotten in between, or one that already had its settings would be skipped and keep the old
// density.
void UtilitySection::showDensity (float value)
{
    densityCombo.setSelectedItemIndex (densityIndexFor (value), juce::dontSendNotification);
    waveformWithSettings = nullptr;
    applyToWaveform();
}

// Only the combo changes here: the buffer size is not among the settings that applyToWaveform()
// hands over.
void UtilitySection::showBufferSize (float value)
{
    bufferSizeCombo.setSelectedItemIndex (bufferIndexFor (value), juce::dontSendNotification);
}

void UtilitySection::showFaderOpacity (float value)
{
    faderOpacitySlider.setValue (value, juce::dontSendNotification);
    waveformWithSettings = nullptr;
    applyToWaveform();
}

// Does nothing without a waveform or when this one is up to date, so refresh() may call it freely.
// Density and opacity are always handed over together, from what the controls show: Low and step 3
// give VertexDensityMode::Low and 0.4.
void UtilitySection::applyToWaveform()
{
    if (editorWaveform == nullptr || editorWaveform == waveformWithSettings)
        return;

    waveformWithSettings = editorWaveform;
    editorWaveform->setVertexDensity (densityModeFor (densityCombo.getSelectedItemIndex()));
    editorWaveform->setFaderOpacity (faderOpacityForStep ((int) faderOpacitySlider.getValue()));
    editorWaveform->repaint();
}

void UtilitySection::refresh()
{
    const auto& settings = GlobalSettings::getInstance();

    advancedOnlyButton.setToggleState (settings.globalAdvancedOnly, juce::dontSendNotification);

    // A slider that the user is holding keeps its value, or it would jump away under the mouse.
    if (! themeSlider.isMouseButtonDown())
        themeSlider.setValue (settings.globalTheme, juce::dontSendNotification);

    // This is where a waveform that was created after the last call gets its settings.
    applyToWaveform();
}

void UtilitySection::openManualPage()
{
    openOrExplain (SitePages::page (SitePages::manualPath), "Manual", "Could not open manual page", "site",
                   GlobalSettings::siteAddressKey);
}

// An address that isWebAddress() turns down opens nothing and leads to the message instead. The
// key is shown to the user as it is, so it has to be the name used in the settings file.
void UtilitySection::openOrExplain (const juce::String& address, const juce::String& title, const juce::String& message,
                                    const juce::String& addressName, const char* key)
{
    if (isWebAddress (address))
    {
        openWebAddress (address);
        return;
    }

    // The addresses have no control in the window: the user has to be told where they are kept.
    const auto& settingsFile = GlobalSettings::getInstance().propertiesFile->getFile();
    // With addressName "site" the detail begins "No site address is set." If onMessage is empty,
    // nothing is shown.
    juce::NullCheckedInvocation::invoke (onMessage, title, message,
                                         "No " + addressName + " address is set.\nSet " + juce::String (key)
                                             + " in the settings file:\n" + settingsFile.getFullPathName());
}

void UtilitySection::applyCaptions (const LocalizedCaptions& captions)
{
    themeLabel.setText (captions[CaptionSlot::theme], juce::dontSendNotification);
    densityLabel.setText (captions[CaptionSlot::density], juce::dontSendNotification);
    bufferLabel.setText (captions[CaptionSlot::buffer], juce::dontSendNotification);
    faderOpacityLabel.setText (captions[CaptionSlot::faderOpacity], juce::dontSendNotification);
    manualButton.setButtonText (captions[CaptionSlot::manual]);
    videoChannelButton.setButtonText (captions[CaptionSlot::videoChannel]);
    forumButton.setButtonText (captions[CaptionSlot::forum]);
    advancedOnlyButton.setButtonText (captions[CaptionSlot::advancedOnly]);
    // The link buttons are as wide as their captions need, so new texts call for a new layout.
    resized();
}

// The texts are looked up in the language set at the time of the call, so a change of language
// needs another call. A label shares the hint of the control it belongs to.
void UtilitySection::registerHints()
{
    auto& hintSystem = HintSystem::getInstance();
    const auto hints = getLocalizedHints (GlobalSettings::getInstance().globalLanguageIndex);

    const std::pair<juce::Component*, HintSlot> localised[] {
        { &advancedOnlyButton, HintSlot::advancedOnly }, { &faderOpacitySlider, HintSlot::faderTrace },
        { &densityCombo, HintSlot::fftDisplay },         { &bufferSizeCombo, HintSlot::timeSpanControl },
        { &densityLabel, HintSlot::fftDisplay },         { &bufferLabel, HintSlot::timeSpanControl },
        { &faderOpacityLabel, HintSlot::faderTrace },
    };

    for (auto [component, slot] : localised)
        hintSystem.addHint (component, hints[slot]);

    hintSystem.addHint (&videoChannelButton, "YouTube: Access Fendracor YouTube channel.");
    hintSystem.addHint (&forumButton, "Forum: Access Fendracor community forum.");
}

void UtilitySection::resized()
{
    using PanelStyle::box;
    // A margin of 12 on each side. The size stops at 0, so a component that has no size yet does
    // not give negative values here.
    const auto x = 12, y = 12, w = std::max (0, getWidth() - 24), h = std::max (0, getHeight() - 24);

    // The links take a fifth of the row each, or what their captions need if that is more.
    const juce::Font font (juce::FontOptions (12.0f));
    const std::array links { &advancedOnlyButton, &manualButton, &videoChannelButton, &forumButton };
    std::array<int, links.size()> widths {};
    int total = 0;

    for (size_t i = 0; i < links.size(); ++i)
    {
        widths[i] = wholeWidthOf (links[i]->getButtonText(), font) + 16;
        total += widths[i];
    }

    for (size_t i = 0, left = (size_t) x; i < links.size(); ++i)
    {
        // The 16 stands for four gaps of 4. At a component width of 400, w is 376 and a fifth is
        // 72: a caption that needs 50 gets 72, and one that needs 90 keeps 90. If the captions
        // together need more than 360, each gets just its own need.
        const auto width = total > w - 16 ? widths[i] : std::max (widths[i], (w - 16) / 5);
        links[i]->setBounds (box ((int) left, y, width, 20));
        left += (size_t) std::max (0, width) + 4;
    }

    themeLabel.setBounds (box (x, y + 30, 60, 20));
    themeSlider.setBounds (box (x + 65, y + 30, w - 70, 20));

    const auto y1 = y + 55;
    bufferLabel.setBounds (box (x, y1, 65, 26));
    bufferSizeCombo.setBounds (box (x + 70, y1, 80, 26));
    densityLabel.setBounds (box (x + 160, y1, 65, 26));
    densityCombo.setBounds (box (x + 230, y1, w - 240, 26));
    faderOpacityLabel.setBounds (box (x, y1 + 36, 125, 26));
    faderOpacitySlider.setBounds (box (x + 130, y1 + 36, w - 130, 26));

    // The about text takes the right part of the bottom 65 pixels. With w at 300, aboutLeft is
    // 120, so the label starts at 142 and is 170 wide, ending at the right margin, 312.
    const auto aboutLeft = (int) (w * 0.4f);
    aboutLabel.setBounds (box (x + aboutLeft + 10, y + h - 65, w - aboutLeft - 10, 65));
}

} // namespace fendracor
