/*
 * Plays mouse input to components at two levels. mouseEventAt, doubleClick and drag build events
 * by hand and call the component's own callbacks, which needs no window but bypasses JUCE's
 * dispatching and its mouse listeners. pressOnScreen, dragOnWindow and turnWheelOnScreen go
 * through the window's peer instead, with pointerEvent as their shared step. The buttons held
 * carry over between those steps in ModifierKeys::currentModifiers, so a press that is not let go
 * lasts until a later event comes without buttons.
 */
#include "Harness/Gestures.h"

#include "Harness/Harness.h"

namespace fendracor
{

juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> position,
                               juce::Point<float> pressPosition, int numberOfClicks, juce::ModifierKeys modifiers)
{
    using Source = juce::MouseInputSource;
    // One instant serves as event time and press time, so the press length reads as zero.
    const auto now = juce::Time::getCurrentTime();

    // The last argument says whether the mouse was dragged. It follows from the positions alone,
    // so a drag that comes back exactly to its press point counts as not moved.
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, modifiers,
                             Source::defaultPressure, Source::defaultOrientation, Source::defaultRotation,
                             Source::defaultTiltX, Source::defaultTiltY, &component, &component, now, pressPosition,
                             now, numberOfClicks, position != pressPosition);
}

void doubleClick (juce::Component& component, juce::Point<float> position)
{
    // JUCE counts the presses, 1 and then 2, and reports the double click after the second
    // release. The callback below therefore comes last.
    for (const auto clicks : { 1, 2 })
    {
        component.mouseDown (mouseEventAt (component, position, position, clicks));
        component.mouseUp (mouseEventAt (component, position, position, clicks));
    }

    component.mouseDoubleClick (mouseEventAt (component, position, position, 2));
}

void drag (juce::Component& component, juce::Point<float> from, juce::Point<float> to)
{
    constexpr int steps = 8;
    component.mouseDown (mouseEventAt (component, from, from));

    // Counting from 1 skips the press point and makes the last move land exactly on the target:
    // from x = 0 to x = 80 the moves are at 10, 20 and so on up to 80. The cast keeps the division
    // from being cut to whole numbers.
    for (int step = 1; step <= steps; ++step)
        component.mouseDrag (mouseEventAt (component, from + (to - from) * ((float) step / steps), from));

    component.mouseUp (mouseEventAt (component, to, from));
}

void click (juce::Button& button)
{
    // A failed ASSERT_TRUE leaves only this function, so the calling test goes on unless it checks
    // for the failure.
    ASSERT_TRUE (isDisplayed (button) && button.isEnabled()) << button.getButtonText() << " cannot be clicked";

    // The click is a posted message, so it has been delivered once a later message arrives.
    const auto delivered = std::make_shared<bool> (false);
    button.triggerClick();
    // The flag is shared because this message may still be queued when the wait gives up and the
    // function returns.
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    ASSERT_TRUE (pumpUntil ([&] { return *delivered; }));
}

namespace
{

juce::ComponentPeer& peerShowing (juce::Component& component)
{
    auto& window = *component.getTopLevelComponent();

    // Only a component on the desktop has a peer of its own, so getPeer below depends on this. A
    // window that is already there keeps its style.
    if (! window.isOnDesktop())
        window.addToDesktop (0);

    window.setVisible (true);
    return *window.getPeer();
}

juce::Point<float> inPeer (juce::ComponentPeer& peer, juce::Component& component, juce::Point<float> position)
{
    return peer.getComponent().getLocalPoint (&component, position);
}

juce::int64 nextEventTime()
{
    static juce::int64 last = 0;
    // Strictly increasing even if the clock stands still or steps back: after 1000, a clock at
    // 1000 gives 1001, and one at 1500 gives 1500.
    last = std::max (juce::Time::currentTimeMillis(), last + 1);
    return last;
}

} // namespace

void pointerEvent (juce::Component& component, juce::Point<float> position, juce::ModifierKeys modifiers)
{
    auto& peer = peerShowing (component);

    // The peer passes on only the buttons; the keys held are what the system last told. The buttons stay held
    // afterwards, as after a real press, so that what the display reports meanwhile, such as the real pointer
    // entering the window, does not let go of a button that the test holds.
    const auto keysBefore = std::exchange (juce::ModifierKeys::currentModifiers, modifiers);
    peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, inPeer (peer, component, position),
                           modifiers, juce::MouseInputSource::defaultPressure,
                           juce::MouseInputSource::defaultOrientation, nextEventTime());
    // The keys return to what they were, while the buttons come from this event. With no keys down
    // before, an event with shift and the left button leaves just the left button set.
    juce::ModifierKeys::currentModifiers = keysBefore.withoutMouseButtons().withFlags (
        modifiers.getRawFlags() & juce::ModifierKeys::allMouseButtonModifiers);
}

void pressOnScreen (juce::Component& component, juce::Point<float> position, juce::ModifierKeys keys,
                    juce::Point<float> dragBy, bool letGo)
{
    constexpr int steps = 4;
    const auto held = keys.withFlags (juce::ModifierKeys::leftButtonModifier);

    // A move without buttons comes first, so the pointer is already over the component when the
    // button goes down.
    pointerEvent (component, position, keys);
    pointerEvent (component, position, held);

    // In the window's coordinates from here on, since the drag may move the component.
    auto& window = *component.getTopLevelComponent();
    const auto start = window.getLocalPoint (&component, position);

    // With no offset the loop is skipped, so a plain click sends no moves between press and
    // release.
    for (int step = 1; step <= steps && ! dragBy.isOrigin(); ++step)
        pointerEvent (window, start + dragBy * ((float) step / steps), held);

    if (letGo)
        pointerEvent (window, start + dragBy, keys);
}

void dragOnWindow (juce::Component& component, juce::Point<int> from, juce::Point<int> to, bool letGo)
{
    pressOnScreen (component, from.toFloat(), {}, (to - from).toFloat(), letGo);
}

void turnWheelOnScreen (juce::Component& component, juce::Point<float> position, float deltaY)
{
    auto& peer = peerShowing (component);
    // Puts the pointer over the component before the wheel turns. As it passes no modifiers, it
    // also lets go of a button still held.
    pointerEvent (component, position);

    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    peer.handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, inPeer (peer, component, position),
                           nextEventTime(), wheel);
}

juce::MouseCursor shownCursor()
{
    // The look and feel resolves a cursor that a component takes from its parent, which the
    // component's own getMouseCursor would not. With nothing under the pointer, the normal cursor
    // is returned.
    auto* under = juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse();
    return under == nullptr ? juce::MouseCursor() : under->getLookAndFeel().getMouseCursorFor (*under);
}

bool isDisplayed (const juce::Component& component)
{
    const auto* parent = component.getParentComponent();
    // The outermost component passes whatever its own state, so a tree that was never put on a
    // window can be tested. Each level below it needs both visibility and an area.
    return parent == nullptr || (component.isVisible() && ! component.getBounds().isEmpty() && isDisplayed (*parent));
}

juce::Image pictureOf (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

juce::Button& buttonNamed (const juce::Component& parent, const juce::String& caption)
{
    // Hidden buttons with the same caption are passed over, and the first displayed one in
    // depth-first order wins.
    for (auto* button : descendantsOf<juce::Button> (parent))
        if (button->getButtonText() == caption && isDisplayed (*button))
            return *button;

    throw std::runtime_error ("No button shows " + caption.toStdString());
}

} // namespace fendracor
