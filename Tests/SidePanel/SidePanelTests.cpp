/*
 * Drives SidePanelComponent through building, section changes, dragging, repainting, language
 * changes and destruction, mostly by way of PanelRig and a window that holds the panel. Many tests
 * read controls by name and compare them with the processor or with its saved state, which the
 * panel must not change by merely being shown. The theme, language and hints are shared settings
 * that reach an open panel from outside, so those tests change them and then look at the panel.
 * Refreshes run on the message thread, which is why several steps pump messages before they check.
 */
#include "Displays/OnScreen.h"
#include "Displays/RepaintCounter.h"
#include "Settings/GlobalSettings.h"
#include "Settings/HintSystem.h"
#include "Settings/LocalizedHints.h"
#include "SidePanel/PanelRig.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

/** A processor set up unlike a new one in everything that the panel shows. */
void configure (Rig& rig)
{
    rig.set ({ { ParamID::sidechainSource, SidechainSource::ext },
               { ParamID::faderOpacity, 4 },
               { ParamID::vertexDensity, 3 },
               { ParamID::bufferSize, 1024 },
               { ParamID::advancedOnly, 1 },
               { ParamID::threshold, -33 } });

    // These are plain members of the processor, set directly and not through a parameter. The
    // buffer size differs here (2048) from the parameter (1024), so a test can tell which of the
    // two the panel shows.
    auto& processor = rig.processor;
    processor.sidechainFilterBypass = false;
    processor.sidechainLPFOnly = true;
    processor.sidechainHPFHz = 300.0f;
    processor.sidechainLPFHz = 5000.0f;
    processor.sidechainGainDb = 6.0f;
    processor.currentBufferSize = 2048;
    processor.currentTheme = 7;
}

TEST (SidePanel, BuildingAndShowingAPanelLeavesTheSavedStateAsItWas)
{
    Rig rig (48000.0, true);
    configure (rig);
    const auto before = rig.saveState();

    {
        SidePanelComponent panel (rig.processor.parameters, &rig.processor);
        panel.setSize (400, 300);
        panel.setVisible (true);

        for (const auto section : { 2, 3, 1, 0, 2 })
        {
            panel.showSection (section);
            // Pumping lets the timers and pending updates of the panel run, since a control that
            // writes its value back might do so only then. The longer wait after the loop outlasts
            // one refresh, which comes once a second.
            pumpMessages (300);
        }

        pumpMessages (1200);
        EXPECT_EQ (rig.saveState(), before);

        EXPECT_TRUE (childNamed<juce::Button> (panel, "extBusButton").getToggleState());
        EXPECT_TRUE (childNamed<juce::Button> (panel, "lpfButton").getToggleState());
        EXPECT_EQ (childNamed<juce::Slider> (panel, "hpfSlider").getValue(), 300.0);
        EXPECT_EQ (childNamed<juce::Slider> (panel, "lpfSlider").getValue(), 5000.0);
        EXPECT_EQ (childNamed<juce::Slider> (panel, "sidechainGainSlider").getValue(), 6.0);
        EXPECT_EQ (childNamed<juce::Slider> (panel, "faderOpacitySlider").getValue(), 4.0);
        EXPECT_EQ (childNamed<juce::ComboBox> (panel, "densityCombo").getText(), "Low");
        EXPECT_EQ (childNamed<juce::ComboBox> (panel, "bufferSizeCombo").getText(), "1024");
    }

    // Compared again once the panel is gone, because its destructor must not write to the state
    // either.
    EXPECT_EQ (rig.saveState(), before);
}

TEST (SidePanel, ShowsOneSectionAtATime)
{
    PanelRig rig (SidePanelComponent::utilitySection);
    auto& panel = *rig.panel;
    // One widget stands for each section, so the joined names tell which sections are on screen.
    // The second analyser must stay out of sight in all of them.
    const auto shown = [&]
    {
        juce::StringArray names;

        if (isDisplayed (*panel.getAnalyser()))
            names.add ("analyser");

        for (const auto* name : { "selfButton", "themeSlider", "newsTitleLabel" })
            if (isDisplayed (rig.widget (name)))
                names.add (name);

        EXPECT_FALSE (isDisplayed (*panel.getSecondAnalyser()));
        return names.joinIntoString (" ");
    };

    // The presets-and-news section, which no control offers, and an unknown one leave the utility section where
    // it was.
    for (const auto& [section, expected] : { std::pair { 0, "analyser" },
                                             { 2, "selfButton" },
                                             { 3, "themeSlider" },
                                             { 1, "themeSlider newsTitleLabel" },
                                             { 5, "themeSlider" },
                                             { 2, "selfButton" },
                                             { 5, "" },
                                             { 0, "analyser" } })
    {
        // What a number shows can depend on the section before it: 5 after 3 keeps the theme
        // slider, while 5 after 2 shows nothing. An unknown number is still reported as the
        // current section.
        panel.showSection (section);
        EXPECT_EQ (panel.getCurrentSection(), section);
        EXPECT_EQ (shown(), expected) << section;
    }
}

TEST (SidePanel, PassesOnlyTimeWindowsFrom100To10000)
{
    PanelRig rig;
    std::vector<int> passed;
    rig.panel->onTimeWindowChanged = [&] (int milliseconds) { passed.push_back (milliseconds); };

    // Both analysers report to the same callback of the panel. An analyser whose own callback was
    // not set would be passed over silently here, and the comparison below would then fail for
    // want of its two values.
    for (auto* analyser : { rig.panel->getAnalyser(), rig.panel->getSecondAnalyser() })
        for (const auto milliseconds : { 99, 100, 10000, 10001 })
            juce::NullCheckedInvocation::invoke (analyser->onTimeWindowChanged, milliseconds);

    EXPECT_EQ (passed, (std::vector { 100, 10000, 100, 10000 }));
}

/** A side panel inside a window on the screen, as the editor holds it. */
struct PanelInAWindow
{
    explicit PanelInAWindow (int section) : rig (section)
    {
        window.setSize (900, 700);
        window.addAndMakeVisible (panel);
        panel.setTopLeftPosition (100, 100);
    }

    /** A point where the pointer falls on the background of a section, or on the analyser: no control is there. */
    juce::Point<int> emptySpot() const
    {
        // The component under the point must be a direct child of the panel, which a section or
        // the analyser is, while controls sit deeper. Where no child lies, getComponentAt()
        // returns the panel itself, whose parent is the window, so that point is passed over too.
        for (int y = 20; y < panel.getHeight() - 20; y += 4)
            for (int x = 20; x < panel.getWidth() - 20; x += 4)
                if (const auto* under = panel.getComponentAt (x, y);
                    under != nullptr && under->getParentComponent() == &panel)
                    return { x, y };

        ADD_FAILURE() << "no empty spot in section " << panel.getCurrentSection();
        return {};
    }

    // The order matters: the reference below needs the rig to be built first. The window comes
    // last and so is destroyed first, while the panel it holds as a child, but does not own, still
    // exists.
    PanelRig rig;
    SidePanelComponent& panel = *rig.panel;
    juce::Component window;
};

TEST (SidePanel, ALeftDragFromAnyEmptySpotMovesIt)
{
    for (const auto section : { 0, 1, 2, 3 })
    {
        PanelInAWindow shown (section);
        auto& panel = shown.panel;
        const auto from = shown.emptySpot();

        dragOnWindow (panel, from, from + juce::Point (50, 20));
        EXPECT_EQ (panel.getPosition(), juce::Point (150, 120)) << section;

        // From the margin around the sections too, and again from where it now is.
        dragOnWindow (panel, { 3, 3 }, { -27, 13 });
        // The second drag moves by -30 and +10, from (150, 120) to (120, 130). Comparing the
        // bounds also shows that the size has not changed.
        EXPECT_EQ (panel.getBounds(), juce::Rectangle (120, 130, 400, 300)) << section;
    }
}

TEST (SidePanel, APressOnAControlOrWithTheRightButtonLeavesItInPlace)
{
    const struct
    {
        int section;
        const char* slider;
    } controls[] { { SidePanelComponent::sidechainSection, "hpfSlider" },
                   { SidePanelComponent::utilitySection, "faderOpacitySlider" } };

    for (const auto& [section, name] : controls)
    {
        PanelInAWindow shown (section);
        auto& slider = shown.rig.slider (name);
        const auto before = slider.getValue();
        const auto centre = slider.getLocalBounds().getCentre();

        dragOnWindow (slider, centre, centre + juce::Point (40, -40)); // a horizontal or a vertical slider
        EXPECT_NE (slider.getValue(), before) << name;
        EXPECT_EQ (shown.panel.getPosition(), juce::Point (100, 100)) << name;
    }

    PanelInAWindow shown (SidePanelComponent::sidechainSection);
    const auto from = shown.emptySpot();
    const auto rightButton = juce::ModifierKeys::rightButtonModifier;
    // A press, a move with the button held and a release, over the same distance that moves the
    // panel when the left button is used.
    pointerEvent (shown.panel, from.toFloat(), rightButton);
    pointerEvent (shown.panel, (from + juce::Point (50, 20)).toFloat(), rightButton);
    pointerEvent (shown.panel, (from + juce::Point (50, 20)).toFloat());
    EXPECT_EQ (shown.panel.getPosition(), juce::Point (100, 100));
}

TEST (SidePanel, OnScreenItRepaintsOnlyWhatChanged)
{
    PanelInAWindow shown (SidePanelComponent::sidechainSection);
    // Only a window on the desktop gets real paint calls, and those are what the counter records.
    shown.window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    shown.window.setVisible (true);
    ASSERT_TRUE (pumpUntil ([&] { return isOnScreen (shown.panel); }, 5000));
    // Lets the first paints finish before the counter starts, or they would count as repaints.
    pumpMessages (100);
    const auto& repaints = RepaintCounter::watch (shown.panel);

    // Its refreshes, once a second, find nothing new.
    pumpMessages (2200);
    EXPECT_TRUE (repaints.getAreas().isEmpty()) << repaints.getArea().toString();

    // A value set elsewhere: the slider that shows it repaints itself within a second, and nothing else does.
    auto& slider = shown.rig.slider ("sidechainGainSlider");
    shown.rig.processor.sidechainGainDb = 6.0f;
    ASSERT_TRUE (pumpUntil ([&] { return juce::exactlyEqual (slider.getValue(), 6.0); }, 3000));
    // Waits through one more refresh after the slider has the value, so that a second, needless
    // repaint would be caught as well.
    pumpMessages (1200);
    // The slider's bounds are converted to the panel's coordinates, the ones the recorded area
    // uses. The area may be smaller than the slider but must not reach outside it.
    EXPECT_TRUE (shown.panel.getLocalArea (&slider, slider.getLocalBounds()).contains (repaints.getArea()))
        << repaints.getArea().toString();

    // The outline shows the theme, which is the panel's own to draw.
    auto& settings = GlobalSettings::getInstance();
    const auto theme = settings.globalTheme;
    // Picks a theme that differs from the current one, 3 if it is 2 and otherwise 2, since setting
    // the same theme again would change nothing. The check follows without pumping, so the panel
    // must ask for its repaint within this call.
    settings.setTheme (theme == 2 ? 3 : 2);
    EXPECT_EQ (repaints.getArea(), shown.panel.getLocalBounds());

    // A theme chosen while the window is out of sight is drawn once it is back, though the kept picture of the
    // panel is not painted again by itself.
    const auto& whileHidden = RepaintCounter::watch (shown.panel);
    shown.window.setVisible (false);
    ASSERT_TRUE (pumpUntil ([&] { return ! isOnScreen (shown.panel); }, 5000));
    settings.setTheme (theme);
    shown.window.setVisible (true);
    EXPECT_TRUE (pumpUntil ([&] { return whileHidden.getArea() == shown.panel.getLocalBounds(); }, 2500));
}

TEST (SidePanel, CaptionsFollowTheLanguageThroughEveryLayout)
{
    PanelRig rig;
    auto& panel = *rig.panel;
    const auto caption = [&] (const char* name) { return rig.widget<juce::Label> (name).getText(); };
    const auto buttonCaption = [&] (const char* name) { return rig.button (name).getButtonText(); };

    EXPECT_EQ (caption ("sourceLabel"), "SIDECHAIN SOURCE");
    EXPECT_EQ (caption ("filterLabel"), "SIDECHAIN FILTER SETTING");
    EXPECT_EQ (buttonCaption ("bothFiltersButton"), "HPF+LPF");

    panel.applyLanguage (Language::korean);
    // Resizing and switching sections lay the controls out again, which must not bring back the
    // captions of the earlier language.
    panel.setSize (420, 320);
    panel.showSection (SidePanelComponent::utilitySection);
    panel.showSection (SidePanelComponent::sidechainSection);

    EXPECT_EQ (caption ("sourceLabel"), juce::String::fromUTF8 ("사이드체인 소스"));
    EXPECT_EQ (caption ("gainLabel"), juce::String::fromUTF8 ("게인"));
    EXPECT_EQ (buttonCaption ("selfButton"), juce::String::fromUTF8 ("셀프"));
    EXPECT_EQ (buttonCaption ("videoChannelButton"), "YOUTUBE");
    EXPECT_EQ (buttonCaption ("forumButton"), juce::String::fromUTF8 ("포럼"));

    // 7 and -1 are not languages and fall back to English. 7 comes first, while the panel is still
    // Korean, so the fallback has to change the captions and not just leave them.
    for (const auto language : { 7, -1, Language::english })
    {
        panel.applyLanguage (language);
        EXPECT_EQ (buttonCaption ("selfButton"), "SELF") << language;
        EXPECT_EQ (caption ("filterLabel"), "SIDECHAIN FILTER SETTING") << language;
    }
}

TEST (SidePanel, APanelBuiltInAnotherLanguageStartsInIt)
{
    // Set before the rig is built, because the panel takes its first captions from the settings
    // during construction.
    GlobalSettings::getInstance().setLanguageIndex (Language::french);
    PanelRig rig;

    EXPECT_EQ (rig.widget<juce::Label> ("filterLabel").getText(), "Filtre");
    EXPECT_EQ (rig.button ("advancedOnlyButton").getButtonText(), juce::String::fromUTF8 ("Avancé Uniquement"));

    // And it follows a later change by itself, as every open panel must.
    GlobalSettings::getInstance().setLanguageIndex (Language::spanish);
    EXPECT_EQ (rig.widget<juce::Label> ("filterLabel").getText(), "Filtro");
}

TEST (SidePanel, RegistersHintsInTheLanguageOfItsBuilding)
{
    GlobalSettings::getInstance().setLanguageIndex (Language::korean);
    PanelRig rig;
    // The switch comes after the panel is built. Hints that are still Korean below show that they
    // are registered once and, unlike the captions, do not follow a later change.
    GlobalSettings::getInstance().setLanguageIndex (Language::english);

    const auto hintOf = [&] (const char* name) { return HintSystem::getInstance().getHint (&rig.widget (name)); };
    const auto korean = getLocalizedHints (Language::korean);

    EXPECT_EQ (hintOf ("densityCombo"), korean[HintSlot::fftDisplay]);
    EXPECT_EQ (hintOf ("advancedOnlyButton"), korean[HintSlot::advancedOnly]);
    EXPECT_EQ (hintOf ("faderOpacitySlider"), korean[HintSlot::faderTrace]);
    // These two hints are in English even in a panel built in Korean.
    EXPECT_TRUE (hintOf ("selfButton").startsWith ("Self: Uses the main input signal"));
    EXPECT_EQ (hintOf ("forumButton"), "Forum: Access Fendracor community forum.");
}

TEST (SidePanel, LetsGoOfItsAnalysersBeforeTheyGo)
{
    PanelRig rig;
    auto& processor = rig.processor;
    // The processor holds bare pointers to analysers that the panel owns, and the main and window
    // slots share one of them. All three must be emptied before the panel frees the analysers.
    processor.mainAnalyser.set (rig.panel->getAnalyser());
    processor.sidechainAnalyser.set (rig.panel->getSecondAnalyser());
    processor.windowAnalyser.set (rig.panel->getAnalyser());

    // Audio keeps running on another thread while the panel is destroyed, so a slot cleared too
    // late would let that thread use a deleted analyser. The flag is atomic because both threads
    // use it.
    std::atomic<bool> playing { true };
    std::thread audio (
        [&]
        {
            while (playing)
                rig.rig.play (steady (0.1f, 512));
        });

    rig.panel.reset();
    // These checks do not end the test on failure, so the join below is still reached. Destroying
    // a thread that has not been joined would end the whole program.
    EXPECT_EQ (processor.mainAnalyser.get(), nullptr);
    EXPECT_EQ (processor.sidechainAnalyser.get(), nullptr);
    EXPECT_EQ (processor.windowAnalyser.get(), nullptr);

    playing = false;
    audio.join();
}

TEST (SidePanel, WithoutAProcessorOrAnAreaNothingBreaks)
{
    Rig rig;
    SidePanelComponent panel (rig.processor.parameters, nullptr);
    const auto before = rig.saveState();

    // The empty size comes first, so each section is laid out and drawn once with no area at all.
    // -4 is a section that does not exist.
    for (const auto& size : { juce::Point (0, 0), juce::Point (400, 300) })
    {
        panel.setSize (size.x, size.y);
        panel.setVisible (true);

        for (const auto section : { 0, 1, 2, 3, -4 })
        {
            panel.showSection (section);
            std::ignore = pictureOf (panel);
        }
    }

    panel.showSection (SidePanelComponent::sidechainSection);
    click (childNamed<juce::Button> (panel, "extBusButton"));
    EXPECT_TRUE (childNamed<juce::Button> (panel, "extBusButton").getToggleState());

    panel.showSection (SidePanelComponent::utilitySection);
    // The panel has the parameters but no processor, and moving its controls must then leave the
    // saved state alone. Synchronous notification makes the listeners run before the states are
    // compared.
    childNamed<juce::ComboBox> (panel, "bufferSizeCombo").setSelectedItemIndex (3, juce::sendNotificationSync);
    childNamed<juce::Slider> (panel, "faderOpacitySlider").setValue (4.0, juce::sendNotificationSync);
    EXPECT_EQ (rig.saveState(), before);
}

} // namespace
} // namespace fendracor
