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

/** The pointer at a position of the component, with these buttons held, as the system reports it to the window:
    through the peer of the component's window, so that whatever lies under the pointer hears it, with every
    listener. Puts the window on the desktop first if it is not there.
*/
void pointerOnWindow (juce::Component& component, juce::Point<int> position, juce::ModifierKeys buttons);

/** On the window, as above: moves over a point, presses the left button, moves in a few steps and lets go, unless
    it is told to keep holding.
*/
void dragOnWindow (juce::Component& component, juce::Point<int> from, juce::Point<int> to, bool letGo = true);

/** Clicks as a user would: the test fails if the button is hidden or disabled. Its handler has run on return. */
void click (juce::Button& button);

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
