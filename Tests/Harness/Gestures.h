#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Mouse input and pictures for components, on screen or not. Positions are in the component's own coordinates.

namespace fendracor
{

juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> position,
                               juce::Point<float> pressPosition, int numberOfClicks = 1,
                               juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier);

void doubleClick (juce::Component& component, juce::Point<float> position);

/** Presses, moves in a few steps and lets go. */
void drag (juce::Component& component, juce::Point<float> from, juce::Point<float> to);

/** Clicks as a user would: the test fails if the button is hidden or disabled. Its handler has run on return. */
void click (juce::Button& button);

/** Input as the system delivers it to a window on the screen: through the peer of the component's window, so that
    JUCE's own mouse handling runs and every listener hears it. The window is put on the desktop first if it is not
    there yet. Each event is a little later than the one before, so none is taken for a repeat.
*/
void pointerEvent (juce::Component& component, juce::Point<float> position, juce::ModifierKeys modifiers = {});

/** Moves there, presses, drags by the offset in a few steps and lets go, unless it is told to keep holding, with
    the modifier keys held.
*/
void pressOnScreen (juce::Component& component, juce::Point<float> position, juce::ModifierKeys keys = {},
                    juce::Point<float> dragBy = {}, bool letGo = true);

/** The same with the left button alone, from one point of the component to another. */
void dragOnWindow (juce::Component& component, juce::Point<int> from, juce::Point<int> to, bool letGo = true);

/** One notch of a mouse wheel is 1/8 or so; up is positive. */
void turnWheelOnScreen (juce::Component& component, juce::Point<float> position, float deltaY);

/** The cursor that the window shows now, for the component under the pointer. */
juce::MouseCursor shownCursor();

/** True if the component and all its parents below the outermost are visible, and it has an area. */
bool isDisplayed (const juce::Component& component);

juce::Image pictureOf (juce::Component& component);

/** Every descendant of a type, depth first. */
template <typename Type>
std::vector<Type*> descendantsOf (const juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        std::ranges::copy (descendantsOf<Type> (*child), std::back_inserter (found));
    }

    return found;
}

/** The displayed button with that caption. Throws, which fails the test, if there is none. */
juce::Button& buttonNamed (const juce::Component& parent, const juce::String& caption);

} // namespace fendracor
