/*
 * Works the sidechain section as a user would, then compares what its controls show with the
 * processor's fields and, in one test, with the level that the gate lets through. PanelRig
 * supplies a processor with a panel on it, and controls are found by component name. Slider
 * changes are sent synchronously, so the processor can be read on the next line. Changes made
 * outside the panel under test are awaited by delivering messages.
 */
#include "Harness/Rig.h"
#include "SidePanel/PanelRig.h"
#include "SidePanel/SidechainSection.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

// Samples in a millisecond at 48 kHz, so 200 * ms is 9600 samples.
constexpr int ms = 48;

/** The name of every filter button that shows on, in the order of the row. */
juce::String shownFilters (const PanelRig& rig)
{
    juce::StringArray on;

    for (const auto* name :
         { "filterBypassButton", "hpfButton", "lpfButton", "bothFiltersButton", "hpfSoloButton", "lpfSoloButton" })
        if (rig.button (name).getToggleState())
            on.add (name);

    return on.joinIntoString (" ");
}

// Gives each flag a fixed place and a dash when it is off, so the high-pass alone reads "- hpf -".
juce::String flags (const EngineControls& controls)
{
    return juce::String (controls.sidechainFilterBypass ? "bypass" : "-") + (controls.sidechainHPFOnly ? " hpf" : " -")
           + (controls.sidechainLPFOnly ? " lpf" : " -");
}

TEST (SidechainSection, AHighPassKeepsALowKeyFromOpeningTheGate)
{
    PanelRig panel;
    auto& rig = panel.rig;
    // The input at 0.01, or -40 dB, stays below the threshold, so only the key at 0.5, about -6
    // dB, can open the gate. Closed, the gate takes off 40 dB, a factor of 0.01.
    rig.set ({ { ParamID::threshold, -20 },
               { ParamID::range, -40 },
               { ParamID::attack, 1 },
               { ParamID::hold, 0 },
               { ParamID::release, 10 } });

    click (panel.button ("extBusButton"));
    ASSERT_EQ (panel.processor.sidechainSourceIndex, SidechainSource::ext);
    ASSERT_EQ (rig.get (ParamID::sidechainSource), SidechainSource::ext);

    const auto lowKey = tone (50.0, 0.5f, 200 * ms);
    const auto quiet = steady (0.01f, 200 * ms);
    // Each call clicks one more button on the same panel, so it starts from the filter state that
    // the call before left. The order of the calls matters.
    const auto levelWithFilter = [&] (const char* filterButton)
    {
        click (panel.button (filterButton));
        return peakOf (rig.play (quiet, lowKey), 150 * ms);
    };

    // This puts the cutoff more than five octaves above the 50 Hz key.
    panel.slider ("hpfSlider").setValue (2000.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.processor.sidechainHPFHz, 2000.0f);

    EXPECT_NEAR (levelWithFilter ("filterBypassButton"), 0.01f, 1.0e-4) << "the raw key opens the gate";
    // The closed level is 0.0001. With the tolerance of the other checks, complete silence would
    // pass too, so this one is ten times tighter.
    EXPECT_NEAR (levelWithFilter ("hpfButton"), 0.01f * 0.01f, 1.0e-5) << "the filtered key leaves it closed";
    EXPECT_NEAR (levelWithFilter ("lpfSoloButton"), 0.01f, 1.0e-4) << "LPF SOLO over HPF is heard";
    EXPECT_NEAR (levelWithFilter ("lpfButton"), 0.01f, 1.0e-4);
}

TEST (SidechainSection, TheButtonsAlwaysShowTheFilterThatRuns)
{
    // Each click, from the flags that the one before left, and what the processor and the buttons then hold.
    const struct
    {
        const char* button;
        const char* flags;
        const char* shown;
    } steps[] {
        { "hpfButton", "- hpf -", "hpfButton hpfSoloButton" },
        { "hpfButton", "- hpf -", "hpfButton hpfSoloButton" },
        { "lpfButton", "- - lpf", "lpfButton lpfSoloButton" },
        { "hpfSoloButton", "- hpf lpf", "hpfButton hpfSoloButton" },
        { "hpfSoloButton", "- - lpf", "lpfButton lpfSoloButton" },
        { "lpfSoloButton", "- - -", "bothFiltersButton" },
        { "bothFiltersButton", "- - -", "bothFiltersButton" },
        { "filterBypassButton", "bypass - -", "filterBypassButton" },
        { "filterBypassButton", "bypass - -", "filterBypassButton" },
        { "lpfSoloButton", "- - lpf", "lpfButton lpfSoloButton" },
        { "hpfButton", "- hpf -", "hpfButton hpfSoloButton" },
        { "lpfSoloButton", "- - lpf", "lpfButton lpfSoloButton" },
        { "hpfSoloButton", "- hpf lpf", "hpfButton hpfSoloButton" },
        { "lpfSoloButton", "- - lpf", "lpfButton lpfSoloButton" },
    };

    PanelRig panel;
    EXPECT_EQ (shownFilters (panel), "filterBypassButton");

    // The rows run in order on one panel. Both solo flags can be set at once, and the high-pass is
    // then shown: HPF SOLO on "- - lpf" gives "- hpf lpf", and a second click returns to "- -
    // lpf". LPF SOLO then clears its own flag, which leaves both filters running. From "- hpf -",
    // though, LPF SOLO replaces the high-pass.
    for (const auto& step : steps)
    {
        click (panel.button (step.button));
        EXPECT_EQ (flags (panel.processor), step.flags) << step.button;
        EXPECT_EQ (shownFilters (panel), step.shown) << step.button;
    }
}

TEST (SidechainSection, AChangeMadeElsewhereIsShownWithinASecond)
{
    PanelRig panel;
    // A second panel on the same processor makes the changes, so the first one has to find them
    // out for itself.
    auto other = std::make_unique<SidePanelComponent> (panel.processor.parameters, &panel.processor);
    other->setSize (400, 300);
    other->showSection (SidePanelComponent::sidechainSection);
    other->setVisible (true);

    click (childNamed<juce::Button> (*other, "lpfButton"));
    click (childNamed<juce::Button> (*other, "extBusButton"));
    childNamed<juce::Slider> (*other, "sidechainGainSlider").setValue (-6.0, juce::sendNotificationSync);
    const auto start = juce::Time::getMillisecondCounter();

    ASSERT_TRUE (pumpUntil ([&] { return panel.button ("lpfButton").getToggleState(); }));
    // The limit leaves 100 ms beyond the second. The unsigned difference stays right even if the
    // counter wraps.
    EXPECT_LE (juce::Time::getMillisecondCounter() - start, 1100u);
    // There is no further wait: the source and the gain must have arrived together with the
    // filter.
    EXPECT_TRUE (panel.button ("extBusButton").getToggleState());
    EXPECT_FALSE (panel.button ("selfButton").getToggleState());
    EXPECT_EQ (panel.slider ("sidechainGainSlider").getValue(), -6.0);

    // A host that restores a project is another such change.
    auto state = panel.rig.saveState();
    // Moves both choices away from the saved state. Otherwise the LPF button would still be lit
    // and the wait below would end at once.
    click (panel.button ("selfButton"));
    click (panel.button ("filterBypassButton"));
    panel.rig.restoreState (state);
    ASSERT_TRUE (pumpUntil ([&] { return panel.button ("lpfButton").getToggleState(); }, 1100));
    EXPECT_TRUE (panel.button ("extBusButton").getToggleState());
}

TEST (SidechainSection, ADoubleClickOnASliderResetsItAndTheProcessor)
{
    PanelRig panel;
    auto& processor = panel.processor;

    const struct
    {
        const char* slider;
        double moved, reset;
        // A reference, so each check reads the processor's current value and not a copy from
        // before the move.
        std::atomic<float>& field;
    } sliders[] { { "hpfSlider", 500.0, 20.0, processor.sidechainHPFHz },
                  { "lpfSlider", 5000.0, 20000.0, processor.sidechainLPFHz },
                  { "sidechainGainSlider", 12.0, 0.0, processor.sidechainGainDb } };

    for (const auto& [name, moved, reset, field] : sliders)
    {
        auto& slider = panel.slider (name);
        // The slider must leave its reset value first, or a double click that does nothing would
        // pass.
        slider.setValue (moved, juce::sendNotificationSync);
        ASSERT_EQ (field, (float) moved) << name;

        doubleClick (slider, slider.getLocalBounds().getCentre().toFloat());
        EXPECT_EQ (slider.getValue(), reset) << name;
        EXPECT_EQ (field, (float) reset) << name;
    }
}

TEST (SidechainSection, TheRoutingNoteIsOnScreenBelowTheSliders)
{
    for (const auto height : { 300, 200 })
    {
        PanelRig panel;
        panel.panel->setSize (400, height);
        const auto& note = panel.widget<juce::Label> ("sidechainInfoLabel");

        EXPECT_TRUE (isDisplayed (note)) << height;
        EXPECT_TRUE (note.getText().startsWith ("For Pro Tools & Cubase:"));
        // Both rectangles are in the parent's coordinates, so a note cut off at any edge fails.
        EXPECT_TRUE (note.getParentComponent()->getLocalBounds().contains (note.getBounds()))
            << "all four lines, at a height of " << height;

        for (const auto* name : { "hpfSlider", "lpfSlider", "sidechainGainSlider" })
            EXPECT_FALSE (note.getBounds().intersects (panel.slider (name).getBounds())) << name << " " << height;
    }
}

TEST (SidechainSection, WithoutAProcessorTheControlsOnlyChangeThemselves)
{
    // With no processor to hold the flags, the section must still keep its buttons consistent: one
    // source at a time, and HPF lit together with its solo button.
    SidechainSection section (nullptr);
    section.setSize (300, 250);
    section.setVisible (true);

    click (childNamed<juce::Button> (section, "extBusButton"));
    EXPECT_TRUE (childNamed<juce::Button> (section, "extBusButton").getToggleState());
    EXPECT_FALSE (childNamed<juce::Button> (section, "selfButton").getToggleState());

    click (childNamed<juce::Button> (section, "hpfButton"));
    EXPECT_TRUE (childNamed<juce::Button> (section, "hpfSoloButton").getToggleState());
}

} // namespace
} // namespace fendracor
