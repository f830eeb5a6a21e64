#include "Displays/OnScreen.h"
#include "Displays/RepaintCounter.h"
#include "Displays/Theme.h"
#include "Editor/OpenEditor.h"
#include "Harness/Gestures.h"
#include "Harness/ReferencePicture.h"
#include "Harness/Rig.h"
#include "Settings/GlobalSettings.h"

namespace fendracor
{
namespace
{

/** How a window goes out of sight. A host that closes a plug-in's window by hiding it, or minimises it, leaves our
    window and the editor in it as they were.
*/
enum class Hiding
{
    hostHidesItsWindow,
    hostMinimisesItsWindow,
    editorWindowMinimised
};

/** An editor inside a window of the host's, as a plug-in's window lies in a DAW's, or in a window of its own; with
    the analyser showing and the transport rolling.
*/
struct HiddenWindow : testing::TestWithParam<Hiding>
{
    HiddenWindow()
    {
        hostWindow.setSize (1000, 600);
        hostWindow.addToDesktop (0);
        hostWindow.setVisible (true);
        editor->addToDesktop (0, GetParam() == Hiding::editorWindowMinimised ? nullptr : hostWindow.getWindowHandle());
        editor->setVisible (true);
        click (editor->modeButtons.analyzerButton);
    }

    void setHidden (bool hidden)
    {
        switch (GetParam())
        {
            case Hiding::hostHidesItsWindow: hostWindow.setVisible (! hidden); break;
            case Hiding::hostMinimisesItsWindow: hostWindow.getPeer()->setMinimised (hidden); break;
            case Hiding::editorWindowMinimised: editor->getPeer()->setMinimised (hidden); break;
        }
    }

    /** Plays the signal on and on, delivering messages in between, as a host would, until the condition holds or
        the time is up. Says whether the condition held.
    */
    bool playUntil (const std::function<bool()>& condition, int milliseconds, const Signal& signal)
    {
        for (const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
             juce::Time::getMillisecondCounter() < end;)
        {
            if (condition())
                return true;

            rig.play (signal);
            pumpMessages (10);
        }

        return condition();
    }

    void playFor (int milliseconds, const Signal& signal)
    {
        std::ignore = playUntil ([] { return false; }, milliseconds, signal);
    }

    float thresholdRing() { return editor->knobRow.getKnob (KnobRow::threshold).getMeterValue(); }
    juce::Image spectrogram() { return pictureOf (*editor->sidePanel.getAnalyser()); }

    Rig rig;
    juce::Component hostWindow;
    OpenEditor editor { rig.processor };
    const Signal silence = steady (0.0f, 512), loud = tone (300.0, 0.5f, 512);
};

TEST_P (HiddenWindow, PaintsNothingWhileOutOfSightAndThePresentAtOnceWhenBack)
{
    ASSERT_TRUE (editor->sidePanel.getAnalyser()->isShowing());
    // The X server and the window manager take their time on a busy machine, each way.
    const int& repaints = RepaintCounter::attachTo (*editor);
    ASSERT_TRUE (playUntil ([&] { return repaints > 0; }, 5000, silence)) << "the counter sees what the window paints";

    setHidden (true);
    ASSERT_TRUE (playUntil ([&] { return ! isOnScreen (*editor); }, 5000, silence)) << "the window went out of sight";
    playFor (200, silence);
    const auto repaintsWhenHidden = repaints;
    const auto spectrogramWhenHidden = spectrogram();

    playFor (600, loud);
    EXPECT_EQ (repaints, repaintsWhenHidden);
    EXPECT_FLOAT_EQ (thresholdRing(), 0.0f) << "the knob rings wait";
    EXPECT_TRUE (looksLike (spectrogram(), spectrogramWhenHidden)) << "the spectrogram waits";

    // Within a few of the editor's ticks of 50 ms once the window is back, even under a sanitizer.
    setHidden (false);
    ASSERT_TRUE (playUntil ([&] { return isOnScreen (*editor); }, 5000, silence)) << "the window came back";
    rig.play (loud);
    EXPECT_TRUE (pumpUntil ([&] { return repaints > repaintsWhenHidden && thresholdRing() > 0.8f; }, 600));
}

TEST_P (HiddenWindow, BackInSightTheSpectrogramShowsNoAudioFromBeforeAsRecent)
{
    const auto showsTheTone = [&]
    {
        const auto picture = spectrogram();

        for (int y = 10; y < picture.getHeight() - 18; ++y)
            for (int x = 10; x < picture.getWidth() - 10; ++x)
                if (const auto colour = picture.getPixelAt (x, y);
                    colour.getSaturation() > 0.5f && colour.getBrightness() > 0.5f)
                    return true;

        return false;
    };

    ASSERT_TRUE (playUntil (showsTheTone, 5000, loud));
    setHidden (true);
    ASSERT_TRUE (playUntil ([&] { return ! isOnScreen (*editor); }, 5000, silence)) << "the window went out of sight";

    // Longer than the analyser's window.
    playFor (2500, silence);
    setHidden (false);
    ASSERT_TRUE (playUntil ([&] { return isOnScreen (*editor); }, 5000, silence)) << "the window came back";
    pumpMessages (100);
    EXPECT_FALSE (showsTheTone());
}

TEST_P (HiddenWindow, BackInSightTheSidePanelShowsAThemeChosenMeanwhileAtOnce)
{
    auto& panel = editor->sidePanel;
    ASSERT_TRUE (panel.isShowing());
    ASSERT_TRUE (playUntil ([&] { return isOnScreen (*editor); }, 5000, silence));

    // The editor paints the panel from the panel's kept picture; its outline has the theme's colour.
    const auto outlineAt = editor->getLocalPoint (&panel, juce::Point (0, 50));
    const auto outline = [&] { return pictureOf (*editor).getPixelAt (outlineAt.x, outlineAt.y); };
    auto& settings = GlobalSettings::getInstance();
    const auto theme = settings.globalTheme;
    ASSERT_EQ (outline(), getThemeAccentColour (theme));

    setHidden (true);
    ASSERT_TRUE (playUntil ([&] { return ! isOnScreen (*editor); }, 5000, silence)) << "the window went out of sight";
    settings.setTheme (theme == 2 ? 3 : 2); // As another window of the plug-in does
    playFor (200, silence);

    setHidden (false);
    EXPECT_EQ (outline(), getThemeAccentColour (settings.globalTheme)) << "before any refresh";
    settings.setTheme (theme);
}

/** The same in the mini layout, whose side-panel sections show in small windows of their own. */
struct HiddenMiniWindows : HiddenWindow
{
    HiddenMiniWindows()
    {
        editor->applyMiniMode (true);

        // As a user meets it: the editor's ticks have seen its window on screen before a section is opened.
        EXPECT_TRUE (playUntil ([&] { return isOnScreen (*editor); }, 5000, silence));
        playFor (150, silence);
    }

    SidePanelPopup& windowOf (int section)
    {
        auto* window = editor->sidePanelWindows.getWindow (section);

        if (window == nullptr)
            throw std::runtime_error ("No window for section " + std::to_string (section));

        return *window;
    }

    bool isSeen (int section) { return isOnScreen (*windowOf (section).getContentComponent()); }
};

TEST_P (HiddenMiniWindows, GoWithTheEditorsWindowAndComeBackWithIt)
{
    auto& buttons = editor->modeButtons;
    const struct
    {
        juce::Button& button;
        int section;
    } windows[] { { buttons.sidechainButton, SidePanelComponent::sidechainSection },
                  { buttons.utilityButton, SidePanelComponent::utilitySection },
                  { buttons.analyzerButton, SidePanelComponent::analyserSection } };

    for (const auto& [button, section] : windows)
    {
        SCOPED_TRACE (section);
        click (button);
        ASSERT_TRUE (playUntil ([&] { return isSeen (section); }, 5000, silence)) << "the window opened";

        setHidden (true);
        EXPECT_TRUE (playUntil ([&] { return ! windowOf (section).isVisible(); }, 5000, silence));
        EXPECT_FALSE (isSeen (section));
        EXPECT_TRUE (button.getToggleState()) << "it is still open, out of sight";

        setHidden (false);
        EXPECT_TRUE (playUntil ([&] { return isSeen (section); }, 5000, silence)) << "it came back";
    }

    for (const auto& [button, section] : windows)
        EXPECT_EQ (windowOf (section).isVisible(), section == SidePanelComponent::analyserSection)
            << "a window closed before stays closed: " << section;
}

TEST_P (HiddenMiniWindows, TheAnalyzerWindowPaintsNothingWhileOutOfSight)
{
    click (editor->modeButtons.analyzerButton);
    auto& window = windowOf (SidePanelComponent::analyserSection);
    ASSERT_TRUE (playUntil ([&] { return isSeen (SidePanelComponent::analyserSection); }, 5000, silence));
    const int& repaints = RepaintCounter::attachTo (window);
    ASSERT_TRUE (playUntil ([&] { return repaints > 0; }, 5000, loud)) << "the counter sees what the window paints";

    setHidden (true);
    ASSERT_TRUE (playUntil ([&] { return ! isOnScreen (*editor); }, 5000, silence)) << "the editor went out of sight";
    playFor (200, loud);
    const auto repaintsWhenHidden = repaints;

    playFor (600, loud);
    EXPECT_EQ (repaints, repaintsWhenHidden);

    setHidden (false);
    EXPECT_TRUE (playUntil ([&] { return repaints > repaintsWhenHidden; }, 5000, loud)) << "it paints again";
}

std::string nameOf (const testing::TestParamInfo<Hiding>& hiding)
{
    constexpr std::array names { "HostHidesItsWindow", "HostMinimisesItsWindow", "EditorWindowMinimised" };
    return names[(size_t) hiding.param];
}

INSTANTIATE_TEST_SUITE_P (Editor, HiddenWindow,
                          testing::Values (Hiding::hostHidesItsWindow, Hiding::hostMinimisesItsWindow,
                                           Hiding::editorWindowMinimised),
                          nameOf);

INSTANTIATE_TEST_SUITE_P (Editor, HiddenMiniWindows,
                          testing::Values (Hiding::hostHidesItsWindow, Hiding::hostMinimisesItsWindow,
                                           Hiding::editorWindowMinimised),
                          nameOf);

} // namespace
} // namespace fendracor
