/*
 * Checks where the editor puts its controls in the full and the mini layout, and what the section,
 * focus and mini buttons show or hide. Some tests compare exact rectangles, while others look for
 * overlaps, compare pictures or count repaints, with helpers that walk the editor's direct
 * children. Dropdowns, side panel windows and the scrolling notice are also tested on their own,
 * without an editor.
 */
#include "Displays/RepaintCounter.h"
#include "Editor/OpenEditor.h"
#include "Harness/Gestures.h"
#include "Harness/ReferencePicture.h"
#include "Harness/Rig.h"
#include "Settings/GlobalSettings.h"
#include "Support/ParameterIDs.h"

namespace fendracor
{
namespace
{

/** The displayed controls that cover part of another, by name. The waveform and the side panel are backgrounds. */
juce::StringArray overlapsOf (PluginEditor& editor)
{
    std::vector<juce::Component*> controls;

    // Only direct children are taken, so all bounds share the editor's coordinates and can be
    // compared as they are. The gate graph and the corner resizer are left out too, since both lie
    // over other parts.
    for (auto* child : editor.getChildren())
        if (isDisplayed (*child) && child != editor.waveform.get() && child != &editor.sidePanel
            && child != editor.gateGraph.get() && dynamic_cast<juce::ResizableCornerComponent*> (child) == nullptr)
            controls.push_back (child);

    // The mode letter sits on its knob by design.
    const auto onPurpose = [&] (juce::Component* a, juce::Component* b)
    {
        auto* letter = &editor.knobRow.aGainMode.aGainModeButton;
        auto* knob = &editor.knobRow.getKnob (KnobRow::aGain);
        return (a == letter && b == knob) || (a == knob && b == letter);
    };

    juce::StringArray overlaps;

    // Starting at i + 1 compares each pair once and no control with itself. Rectangles that merely
    // share an edge do not intersect, so controls may touch.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i]->getBounds().intersects (controls[j]->getBounds())
                && ! onPurpose (controls[i], controls[j]))
                overlaps.add (controls[i]->getName() + "/" + controls[j]->getName() + " "
                              + controls[i]->getBounds().toString() + " " + controls[j]->getBounds().toString());

    return overlaps;
}

// Gives unnamed buttons and labels a name from their text, so that a failure message says which
// control is meant. Names already set are kept, and children of other types stay unnamed. The
// names do not follow a later change of language.
void nameChildren (PluginEditor& editor)
{
    for (auto* child : editor.getChildren())
    {
        if (! child->getName().isEmpty())
            continue;

        if (auto* button = dynamic_cast<juce::Button*> (child))
            child->setName (button->getButtonText());
        else if (auto* label = dynamic_cast<juce::Label*> (child))
            child->setName ("label " + label->getText());
    }
}

TEST (EditorLayout, TheFullLayoutAtItsDefaultSize)
{
    Rig rig;
    OpenEditor editor (rig.processor);
    auto& knobs = editor->knobRow;

    EXPECT_EQ (editor->getBounds(), juce::Rectangle (0, 0, 1000, 600));
    EXPECT_EQ (editor->waveform->getBounds(), juce::Rectangle (0, 30, 1000, 441));
    EXPECT_EQ (editor->sidePanel.getBounds(), juce::Rectangle (580, 150, 400, 250));
    EXPECT_EQ (knobs.detectionCaptionLabel.getBounds(), juce::Rectangle (20, 485, 60, 18));
    // The caption above starts at 485 and is 18 high, so the switch begins right under it at 503.
    EXPECT_EQ (knobs.detectionSwitch.getBounds(), juce::Rectangle (20, 503, 60, 60));
    EXPECT_EQ (knobs.getKnob (KnobRow::knee).getBounds(), juce::Rectangle (89, 503, 60, 60));
    // The letter ends at 549 + 14 = 563, level with the bottom of the 60 pixel knobs that start at
    // 503.
    EXPECT_EQ (knobs.aGainMode.aGainModeButton.getBounds(), juce::Rectangle (756, 549, 12, 14));
    EXPECT_EQ (editor->presetBar.defaultPresetButton.getBounds(), juce::Rectangle (380, 10, 80, 15));
    EXPECT_GE (editor->noticeBar.messageLabel.getX(), editor->presetBar.defaultPresetButton.getRight());
    EXPECT_EQ (editor->toolBar.infoButton.getRight() < editor->modeButtons.utilityButton.getX(), true);
    EXPECT_EQ (editor->toolBar.infoButton.getY(), editor->modeButtons.utilityButton.getY());
}

TEST (EditorLayout, NoControlCoversAnotherInEitherLayoutOrLanguage)
{
    Rig rig;
    OpenEditor editor (rig.processor);
    nameChildren (*editor);

    for (const auto language : { Language::english, Language::korean, Language::french })
    {
        GlobalSettings::getInstance().setLanguageIndex (language);

        // Full comes twice, so that the way back from mini is checked for anything left out of
        // place.
        for (const auto mini : { false, true, false })
        {
            editor->applyMiniMode (mini);
            EXPECT_EQ (overlapsOf (*editor).joinIntoString ("; "), "") << (mini ? "mini" : "full") << " " << language;
        }
    }

    editor->setSize (1400, 800);
    EXPECT_EQ (overlapsOf (*editor).joinIntoString ("; "), "") << "large";
}

TEST (EditorLayout, TheMiniLayoutIsSmallAndFixed)
{
    Rig rig;
    // Set before the editor exists, so this covers a window that opens in the mini layout, not one
    // that switches to it.
    rig.set (ParamID::miniMode, 1);
    OpenEditor editor (rig.processor);

    EXPECT_EQ (editor->getBounds(), juce::Rectangle (0, 0, 1000, 180));
    EXPECT_FALSE (editor->isResizable());
    EXPECT_FALSE (editor->waveform->isVisible());
    // A hidden waveform must also stop working, not just be invisible.
    EXPECT_TRUE (editor->waveform->suspended);
    EXPECT_FALSE (isDisplayed (editor->modeButtons.reverseButton));
    EXPECT_EQ (editor->knobRow.detectionSwitch.getBounds(), juce::Rectangle (20, 72, 60, 60));
    EXPECT_EQ (editor->knobRow.aGainMode.aGainModeButton.getX(), 756);

    // Its section buttons open windows, which the next click closes.
    click (editor->modeButtons.analyzerButton);
    auto* window = editor->sidePanelWindows.getWindow (SidePanelComponent::analyserSection);
    ASSERT_NE (window, nullptr);
    EXPECT_TRUE (window->isVisible());
    EXPECT_TRUE (editor->modeButtons.analyzerButton.getToggleState());
    // The second click hides the window without destroying it, so the same pointer is good for the
    // checks that follow and for the third click.
    click (editor->modeButtons.analyzerButton);
    EXPECT_FALSE (window->isVisible());
    EXPECT_FALSE (editor->modeButtons.analyzerButton.getToggleState());
    click (editor->modeButtons.analyzerButton);
    EXPECT_TRUE (window->isVisible());

    click (editor->presetBar.miniButton);
    EXPECT_EQ (editor->getHeight(), 600);
    EXPECT_FALSE (window->isVisible());
    EXPECT_EQ (rig.get (ParamID::miniMode), 0.0f);
}

TEST (EditorLayout, TheSectionButtonsShowAndHideTheSidePanel)
{
    Rig rig;
    OpenEditor editor (rig.processor);
    auto& buttons = editor->modeButtons;

    click (buttons.analyzerButton);
    EXPECT_TRUE (editor->sidePanel.isVisible());
    EXPECT_EQ (editor->sidePanel.getCurrentSection(), SidePanelComponent::analyserSection);
    // The processor must point at the very analyser that the panel shows.
    EXPECT_EQ (rig.processor.mainAnalyser.get(), editor->sidePanel.getAnalyser());

    // A click on another section's button switches the open panel over; only a click on the
    // current section's button, as further down, closes it.
    click (buttons.sidechainButton);
    EXPECT_TRUE (editor->sidePanel.isVisible());
    EXPECT_EQ (editor->sidePanel.getCurrentSection(), SidePanelComponent::sidechainSection);
    EXPECT_TRUE (buttons.sidechainButton.getToggleState());
    EXPECT_FALSE (buttons.analyzerButton.getToggleState());
    EXPECT_EQ (rig.processor.sidePanelSection, SidePanelComponent::sidechainSection);

    click (buttons.sidechainButton);
    EXPECT_FALSE (editor->sidePanel.isVisible());
    EXPECT_FALSE (buttons.sidechainButton.getToggleState());
}

TEST (EditorLayout, FocusShowsTheGateGraphBesideTheWaveform)
{
    Rig rig;
    OpenEditor editor (rig.processor);

    click (editor->modeButtons.focusButton);
    EXPECT_TRUE (editor->waveform->focusMode);
    EXPECT_TRUE (editor->gateGraph->isVisible());
    EXPECT_EQ (editor->gateGraph->getBounds(), juce::Rectangle (710, 180, 240, 240));

    // Mini mode ends focus, so the graph does not stay behind in a window that has no room for it.
    editor->applyMiniMode (true);
    EXPECT_FALSE (editor->waveform->focusMode);
    EXPECT_FALSE (editor->gateGraph->isVisible());
}

TEST (EditorLayout, DropdownsOpenAboveTheirButtonAndPickByRow)
{
    AccordionDropdown dropdown ("Language", { "EN", "KR", "JP", "CN", "ES", "FR" });
    juce::Component parent;
    std::vector<int> chosen;
    dropdown.onSelect = [&] (int row) { chosen.push_back (row); };

    // The y given is the bottom of the list: 160 high and opened at 500, it starts at 340. The
    // parent has no size yet, and x is kept as given.
    dropdown.showAt (parent, 30, 500);
    EXPECT_EQ (dropdown.getBounds(), juce::Rectangle (30, 340, 120, 160));

    // Three clicks leave two choices, so one of these heights picks no row. Each pass opens the
    // list again, since a click can close it.
    for (const auto y : { 4.0f, 155.0f, 131.0f })
    {
        dropdown.showAt (parent, 30, 500);
        dropdown.mouseDown (mouseEventAt (dropdown, { 20.0f, y }, { 20.0f, y }));
    }

    EXPECT_EQ (chosen, (std::vector { 0, 5 }));
    EXPECT_FALSE (dropdown.isOpen);
    EXPECT_EQ (dropdown.getParentComponent(), nullptr);

    // The language button sits 75 pixels from the right edge: the list ends at the edge instead of past it.
    parent.setSize (1000, 600);
    // Opened at 925, a list 120 wide would end at 1045, so it moves left to 880 and ends at 1000.
    dropdown.showAt (parent, 925, 570);
    EXPECT_EQ (dropdown.getBounds(), juce::Rectangle (880, 410, 120, 160));
}

TEST (EditorLayout, ASidePanelWindowShowsItsTitle)
{
    // The light pixels of the title bar, left of the close button.
    const auto titleInkOf = [] (const juce::String& title)
    {
        auto* content = new juce::Component();
        content->setSize (400, 270);
        SidePanelPopup window (title, content);
        const auto bar = window.getTitleBarArea().withWidth (window.getWidth() - 40);
        const auto picture = window.createComponentSnapshot (bar);
        int light = 0;

        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                light += picture.getPixelAt (x, y).getBrightness() > 0.7f ? 1 : 0;

        return light;
    };

    // An empty title must give no light pixels, which proves that those counted for a real title
    // are its letters. That count is only a lower bound, as the drawing of text differs between
    // systems.
    EXPECT_EQ (titleInkOf ({}), 0);
    EXPECT_GT (titleInkOf ("Analyzer"), 40);
}

TEST (EditorLayout, ALongNoticeScrollsAndComesBackFromTheRight)
{
    ScrollingMessageLabel label;
    label.setSize (100, 20);
    label.setVisible (true);
    label.setMessage ("Short");
    // Attached after the first text is set, so the count starts at zero for a label that stands
    // still.
    const int& repaints = RepaintCounter::attachTo (label);

    for (int tick = 0; tick < 3; ++tick)
        label.scrollStep();

    EXPECT_EQ (label.getScrollOffset(), 100.0f);
    EXPECT_EQ (repaints, 0) << "a text that stands still";

    label.setMessage (juce::String::repeatedString ("A long notice ", 4));
    // Rounded up because the text moves in whole pixels: its last offset is the first whole one at
    // which nothing is left in view.
    const auto width = std::ceil (juce::TextLayout::getStringWidth (label.getFont(), label.getMessage()));
    std::vector<float> offsets;

    // Runs until the offset is back at the label's width of 100. The limit on the count ends the
    // loop if that never happens.
    do
    {
        label.scrollStep();
        offsets.push_back (label.getScrollOffset());
    } while (offsets.back() < 100.0f && offsets.size() < 5000);

    // Left by one pixel a tick until the end of the text has passed the left edge, then back at the right edge.
    EXPECT_EQ (offsets.front(), 99.0f);
    EXPECT_EQ (offsets.back(), 100.0f);
    // For a text 250 wide the offsets run from 99 down to -250 and then jump to 100, which makes
    // 351 steps and 352 repaints.
    EXPECT_EQ (offsets[offsets.size() - 2], -width);
    EXPECT_EQ (repaints, 1 + (int) offsets.size()) << "the new text, and each step of it";
}

/** The bounds of every displayed child, by name, to compare two layouts. */
juce::String layoutOf (PluginEditor& editor)
{
    juce::StringArray layout;

    // The resizer is left out because it follows the window's corner, so it would differ between
    // two sizes of the same layout.
    for (auto* child : editor.getChildren())
        if (isDisplayed (*child) && dynamic_cast<juce::ResizableCornerComponent*> (child) == nullptr)
            layout.add (child->getName() + " " + child->getBounds().toString());

    return layout.joinIntoString ("; ");
}

TEST (EditorLayout, EachLayoutTellsTheHostItsLeastSize)
{
    Rig rig;
    OpenEditor editor (rig.processor);
    nameChildren (*editor);

    struct Case
    {
        bool mini;
        int leastWidth, leastHeight, largestHeight;
        bool resizable;
    };

    // The full layout keeps JUCE's default maximum height, so it sets no limit of its own, while
    // the mini layout has 180 as both least and largest height and cannot be resized.
    for (const auto& [mini, leastWidth, leastHeight, largestHeight, resizable] :
         { Case { false, 880, 480, juce::ComponentBoundsConstrainer().getMaximumHeight(), true },
           Case { true, 880, 180, 180, false } })
    {
        SCOPED_TRACE (mini ? "mini" : "full");
        editor->applyMiniMode (mini);
        const auto* limits = editor->getConstrainer();
        ASSERT_NE (limits, nullptr);
        EXPECT_EQ (limits->getMinimumWidth(), leastWidth);
        EXPECT_EQ (limits->getMinimumHeight(), leastHeight);
        EXPECT_EQ (limits->getMaximumHeight(), largestHeight);
        EXPECT_EQ (editor->isResizable(), resizable);

        // At that size every control is whole, inside the window and clear of the others.
        editor->setSize (leastWidth, leastHeight);

        // Captions differ in length between languages, and the least size leaves them the least
        // room.
        for (const auto language : { Language::english, Language::korean, Language::french })
        {
            GlobalSettings::getInstance().setLanguageIndex (language);
            EXPECT_EQ (overlapsOf (*editor).joinIntoString ("; "), "") << language;
        }

        for (auto* child : editor->getChildren())
        {
            if (isDisplayed (*child))
            {
                EXPECT_TRUE (editor->getLocalBounds().contains (child->getBounds()))
                    << child->getName() << " " << child->getBounds().toString();
            }
        }
    }
}

TEST (EditorLayout, AWindowKeptSmallerThanItsLayoutShowsTheLeastLayoutCutOff)
{
    Rig rig;
    OpenEditor editor (rig.processor);
    nameChildren (*editor);

    // The resizer is JUCE's, in the window's corner wherever the layout lies.
    const auto pictureOfLayout = [&]
    {
        // Hidden before each picture, as the corner sits elsewhere in the kept size than in the
        // laid out one and would spoil the comparison.
        for (auto* corner : descendantsOf<juce::ResizableCornerComponent> (*editor))
            corner->setVisible (false);

        return pictureOf (*editor);
    };

    struct Case
    {
        const char* what;
        bool mini;
        int keptWidth, keptHeight, laidOutWidth, laidOutHeight;
    };

    // Hosts that set the size of their window themselves, such as one that opens the full layout in the 180
    // pixels of the mini layout.
    for (const auto& [what, mini, keptWidth, keptHeight, laidOutWidth, laidOutHeight] :
         { Case { "narrow and low", false, 706, 506, 880, 506 }, Case { "mini's height", false, 1000, 180, 1000, 480 },
           Case { "narrow mini", true, 700, 150, 880, 180 } })
    {
        SCOPED_TRACE (what);
        editor->applyMiniMode (mini);
        editor->setSize (laidOutWidth, laidOutHeight);
        const auto layout = layoutOf (*editor);
        // The reference is taken at the full laid out size, before the window shrinks.
        const auto whole = pictureOfLayout();

        // setSize does not go through the constrainer, so the window can be made smaller than the
        // least size, as such a host does.
        editor->setSize (keptWidth, keptHeight);
        EXPECT_EQ (layoutOf (*editor), layout);
        EXPECT_EQ (overlapsOf (*editor).joinIntoString ("; "), "");
        // The small window must match the top left part of the whole picture: cut off at the right
        // and bottom, neither scaled nor laid out anew.
        EXPECT_TRUE (looksLike (pictureOfLayout(), whole.getClippedImage ({ keptWidth, keptHeight })));
    }
}

TEST (EditorLayout, EachAnalyserOpensOnTheWaveformsTimeWindow)
{
    for (const auto mini : { false, true })
    {
        SCOPED_TRACE (mini ? "mini" : "full");
        Rig rig;
        // The time window is set before the editor and its analysers exist, so they must pick up
        // the current value when they open instead of waiting for a change.
        rig.set ({ { ParamID::timeWindow, 300 }, { ParamID::miniMode, mini ? 1.0f : 0.0f } });
        OpenEditor editor (rig.processor);
        ASSERT_EQ (rig.processor.waveformTimeWindow, 300);
        click (editor->modeButtons.analyzerButton);

        const auto panels = editor->sidePanelWindows.getWindowPanels();
        // The mini layout opens one window and the full layout none. The ASSERT also guards the
        // front() below, which needs a panel to be there.
        ASSERT_EQ (panels.size(), mini ? 1u : 0u);
        const auto& shown = mini ? *panels.front()->getAnalyser() : *editor->sidePanel.getAnalyser();
        EXPECT_TRUE (isDisplayed (shown));
        EXPECT_EQ (shown.getTimeWindow(), 300);
    }
}

} // namespace
} // namespace fendracor
