/*
 * Tests the utility section in both directions: a control that is used must reach its parameter,
 * the global settings or the processor, and a change made there must come back to the control. The
 * fixture opens the panel at that section and offers its host side for reading and setting
 * parameters. HostEar records the gestures that the host is told of, and BrowserRecorder the pages
 * that would open. GlobalSettings is a single object that the tests and the panel both reach, so a
 * test can change it behind the panel's back.
 */
#include "Harness/HostEar.h"
#include "Settings/GlobalSettings.h"
#include "SidePanel/PanelRig.h"
#include "SidePanel/ParameterControl.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

/** Chooses an entry as the user does, and waits for the combo box's asynchronous change. */
void choose (juce::ComboBox& combo, const juce::String& text)
{
    // A text that is not offered selects nothing, and the caller's check of the value then has to
    // catch it.
    for (int index = 0; index < combo.getNumItems(); ++index)
        if (combo.getItemText (index) == text)
            combo.setSelectedItemIndex (index, juce::sendNotificationAsync);

    // The change arrives as a message, so without this the caller would still read the old value.
    pumpMessages (50);
}

struct Utility : testing::Test
{
    juce::ComboBox& combo (const char* name) { return rig.widget<juce::ComboBox> (name); }

    PanelRig rig { SidePanelComponent::utilitySection };
    // Refers into the member above, which has to be declared first because members are constructed
    // in order of declaration.
    Rig& host = rig.rig;
};

TEST_F (Utility, TheWaveformChoicesAreSavedParameters)
{
    const struct
    {
        const char* combo;
        const char* choice;
        const char* parameter;
        float value;
    } choices[] { { "bufferSizeCombo", "2048", ParamID::bufferSize, 2048 },
                  { "bufferSizeCombo", "512", ParamID::bufferSize, 512 },
                  { "densityCombo", "Low", ParamID::vertexDensity, 2 },
                  { "densityCombo", "Medium", ParamID::vertexDensity, 1 } };

    for (const auto& [name, choice, parameter, value] : choices)
    {
        // Each row must choose something other than the current value, or the saved state would
        // not differ. That is why rows for the same combo box never repeat a choice.
        const auto before = host.saveState();
        choose (combo (name), choice);

        EXPECT_EQ (host.get (parameter), value) << choice;
        EXPECT_NE (host.saveState(), before) << choice;
    }

    // The last row for the size chose 512, and the density rows after it must not have disturbed
    // it.
    EXPECT_EQ (rig.processor.currentBufferSize, 512);
}

TEST_F (Utility, ControlsFollowTheirParametersFromAnywhere)
{
    // Density 3 is shown as "Low", although choosing "Low" stores 2: two values share that entry.
    host.set ({ { ParamID::vertexDensity, 3 }, { ParamID::bufferSize, 1024 }, { ParamID::faderOpacity, 4 } });

    EXPECT_EQ (combo ("densityCombo").getText(), "Low");
    EXPECT_EQ (combo ("bufferSizeCombo").getText(), "1024");
    EXPECT_EQ (rig.slider ("faderOpacitySlider").getValue(), 4.0);

    host.set (ParamID::bufferSize, 700);
    EXPECT_EQ (combo ("bufferSizeCombo").getText(), "256") << "a size that is not offered shows the first";
}

TEST_F (Utility, ADoubleClickReturnsTheOpacityToItsDefault)
{
    auto& slider = rig.slider ("faderOpacitySlider");
    slider.setValue (4.0, juce::sendNotificationSync);
    ASSERT_EQ (host.get (ParamID::faderOpacity), 4);

    // Starts listening after the slider was moved, so that only the double click is recorded.
    const HostEar ear (host.processor);
    doubleClick (slider, slider.getLocalBounds().getCentre().toFloat());
    EXPECT_EQ (slider.getValue(), 2.0);
    EXPECT_EQ (host.get (ParamID::faderOpacity), 2);
    // A plus is the start of a gesture and a minus its end. A return nested inside the second
    // click would read "+-++--".
    EXPECT_EQ (ear.gesturesOf (ParamID::faderOpacity), "+-+-+-")
        << "each click and the return are one gesture each, none inside another";
}

TEST_F (Utility, APanelClosedDuringADragEndsTheHostGesture)
{
    const HostEar ear (host.processor);
    auto& slider = rig.slider ("faderOpacitySlider");
    const auto centre = slider.getLocalBounds().getCentre();
    // The drag is left unfinished, so its gesture is still open when the panel goes.
    dragOnWindow (slider, centre, centre + juce::Point (0, -30), false);
    ASSERT_EQ (ear.open(), std::set<juce::String> { ParamID::faderOpacity });

    // Destroys the slider too, so the reference to it must not be used from here on.
    rig.panel.reset();
    EXPECT_TRUE (ear.open().empty());
    EXPECT_EQ (ear.gesturesOf (ParamID::faderOpacity), "+-");

    // Whatever holds a control, its gesture ends with it.
    auto control = std::make_unique<ParameterControl> (host.processor.parameters, ParamID::bufferSize, [] (float) {});
    // Begins a gesture without any slider, to show that the control's own destructor ends it.
    control->begin();
    control.reset();
    EXPECT_EQ (ear.gesturesOf (ParamID::bufferSize), "+-");
}

TEST_F (Utility, AdvancedOnlyGoesToTheSettingsAndTheParameter)
{
    auto& settings = GlobalSettings::getInstance();
    auto& button = rig.button ("advancedOnlyButton");
    std::vector<bool> told;
    rig.panel->onAdvancedOnlyClicked = [&] (bool on) { told.push_back (on); };

    for (const auto on : { true, false })
    {
        click (button);
        EXPECT_EQ (settings.globalAdvancedOnly, on);
        EXPECT_EQ (host.get (ParamID::advancedOnly), on ? 1.0f : 0.0f);
        EXPECT_EQ (button.getToggleState(), on);
    }

    // One call for each click, in order, with the new state.
    EXPECT_EQ (told, (std::vector { true, false }));

    // No messages are pumped before the check, so the button must follow at once and not at the
    // next periodic refresh.
    settings.setAdvancedOnly (true);
    EXPECT_TRUE (button.getToggleState()) << "a change made elsewhere";
}

TEST_F (Utility, TheAdvancedOnlySwitchShowsTheStoredSettingWhateverItWasToldBefore)
{
    auto& settings = GlobalSettings::getInstance();
    auto& button = rig.button ("advancedOnlyButton");

    // The switch and the setting apart, as a click that the settings store took no note of would leave them.
    button.setToggleState (true, juce::dontSendNotification);
    // Long enough for a refresh that comes once a second.
    pumpMessages (1200);
    EXPECT_FALSE (button.getToggleState()) << "the panel's refresh shows the setting";

    // A click changes what is stored, not what was shown.
    button.setToggleState (true, juce::dontSendNotification);
    // The button shows on while off is stored. Flipping what is shown would store off again;
    // flipping what is stored gives on, and the button stays lit.
    click (button);
    EXPECT_TRUE (settings.globalAdvancedOnly);
    EXPECT_TRUE (button.getToggleState());
}

TEST_F (Utility, TheThemeGoesToTheSettingsAndTheProcessor)
{
    // Not a theme that the test sets, so a callback that never runs is noticed.
    int told = -1;
    rig.processor.themeCallback = [&] (int theme) { told = theme; };

    rig.slider ("themeSlider").setValue (6.0, juce::sendNotificationSync);
    EXPECT_EQ (GlobalSettings::getInstance().globalTheme, 6);
    EXPECT_EQ (rig.processor.currentTheme, 6);
    EXPECT_EQ (told, 6);

    // The other direction: a theme set directly in the settings must move the slider at once.
    GlobalSettings::getInstance().setTheme (3);
    EXPECT_EQ (rig.slider ("themeSlider").getValue(), 3.0);
}

TEST_F (Utility, TheLinksOpenTheirPagesOrSayWhereTheirAddressIsSet)
{
    auto& settings = GlobalSettings::getInstance();
    const BrowserRecorder browser;
    const auto settingsFile = settings.propertiesFile->getFile().getFullPathName();

    const struct
    {
        const char* button;
        juce::String message, detail;
    } links[] {
        { "manualButton", "Could not open manual page",
          "No site address is set.\nSet GlobalSiteAddress in the settings file:\n" + settingsFile },
        { "videoChannelButton", "Could not open video channel",
          "No video channel address is set.\nSet GlobalVideoChannelAddress in the settings file:\n" + settingsFile },
        { "forumButton", "Could not open forum page",
          "No site address is set.\nSet GlobalSiteAddress in the settings file:\n" + settingsFile },
    };

    // With both addresses empty, each link has nothing to open and must explain itself in a popup.
    settings.globalSiteAddress = {};
    settings.globalVideoChannelAddress = {};

    for (const auto& [button, message, detail] : links)
    {
        SCOPED_TRACE (button);
        click (rig.button (button));
        ASSERT_TRUE (rig.panel->isMessagePopupShowing());

        // The popup is found as the current modal component, so it has to be modal and in front.
        auto* popup = juce::Component::getCurrentlyModalComponent();
        ASSERT_NE (popup, nullptr);
        EXPECT_EQ (childNamed<juce::Label> (*popup, "message").getText(), message);
        EXPECT_EQ (childNamed<juce::Label> (*popup, "detail").getText(), detail);

        // Every button that is offered does something: closes the popup.
        const auto buttons = descendantsOf<juce::Button> (*popup);
        EXPECT_TRUE (std::ranges::none_of (buttons, [] (auto* shown)
                                           { return shown->isVisible() && shown->getButtonText() == "Visit Forum"; }));
        // Closes the popup, so that the next link starts without one and cannot pass on an old
        // message.
        click (buttonNamed (*popup, "OK"));
        EXPECT_FALSE (rig.panel->isMessagePopupShowing());
    }

    EXPECT_TRUE (browser.opened.isEmpty());

    settings.globalSiteAddress = "https://example.org/";
    settings.globalVideoChannelAddress = "https://video.example.org/list";

    // The manual and the forum add their own path to the site address, while the channel address
    // is opened unchanged. The clicks follow the table, which fixes the order of the recorded
    // pages.
    for (const auto& link : links)
        click (rig.button (link.button));

    EXPECT_EQ (browser.opened,
               (juce::StringArray { "https://example.org/fendracor-manual/", "https://video.example.org/list",
                                    "https://example.org/forums/forum/fendracor/" }));
    EXPECT_FALSE (rig.panel->isMessagePopupShowing());
}

TEST_F (Utility, TheLinksShowTheirWholeCaptionsSideBySide)
{
    const juce::Font font (juce::FontOptions (12.0f));

    for (const auto& [language, width] :
         { std::pair { Language::english, 400 }, { Language::english, 300 }, { Language::french, 400 } })
    {
        rig.panel->applyLanguage (language);
        rig.panel->setSize (width, 300);
        // The right edge of the button before. Each button must start there or further right, so
        // none may overlap and the first may not begin left of zero.
        auto right = 0;

        for (const auto* link : { "advancedOnlyButton", "manualButton", "videoChannelButton", "forumButton" })
        {
            const auto& button = rig.button (link);
            EXPECT_GE (button.getX(), right) << link;
            // Compares with the text's width in the 12-point font above, so a caption that a
            // translation makes longer than its button fails.
            EXPECT_GE ((float) button.getWidth(), juce::GlyphArrangement::getStringWidth (font, button.getButtonText()))
                << link << " " << language << " " << width;
            right = button.getRight();
        }
    }
}

} // namespace
} // namespace fendracor
