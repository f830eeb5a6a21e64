#include "Harness/Gestures.h"

#include "Harness/Harness.h"

namespace fendracor
{

juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> position,
                               juce::Point<float> pressPosition, int numberOfClicks, juce::ModifierKeys modifiers)
{
    using Source = juce::MouseInputSource;
    const auto now = juce::Time::getCurrentTime();

    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, modifiers,
                             Source::defaultPressure, Source::defaultOrientation, Source::defaultRotation,
                             Source::defaultTiltX, Source::defaultTiltY, &component, &component, now, pressPosition,
                             now, numberOfClicks, position != pressPosition);
}

void doubleClick (juce::Component& component, juce::Point<float> position)
{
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

    for (int step = 1; step <= steps; ++step)
        component.mouseDrag (mouseEventAt (component, from + (to - from) * ((float) step / steps), from));

    component.mouseUp (mouseEventAt (component, to, from));
}

void pointerOnWindow (juce::Component& component, juce::Point<int> position, juce::ModifierKeys buttons)
{
    auto& window = *component.getTopLevelComponent();

    if (! window.isOnDesktop())
    {
        window.addToDesktop (0);
        window.setVisible (true);
    }

    const auto at = window.getLocalPoint (&component, position).toFloat();
    window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, buttons, 0.0f, 0.0f,
                                        juce::Time::currentTimeMillis());
}

void dragOnWindow (juce::Component& component, juce::Point<int> from, juce::Point<int> to, bool letGo)
{
    constexpr int steps = 4;
    const auto held = juce::ModifierKeys::leftButtonModifier;
    pointerOnWindow (component, from, {});
    pointerOnWindow (component, from, held);

    // In the window's coordinates from here on, since the drag may move the component.
    auto& window = *component.getTopLevelComponent();
    const auto start = window.getLocalPoint (&component, from);

    for (int step = 1; step <= steps; ++step)
        pointerOnWindow (window, start + (to - from) * step / steps, held);

    if (letGo)
        pointerOnWindow (window, start + (to - from), {});
}

void click (juce::Button& button)
{
    ASSERT_TRUE (isDisplayed (button) && button.isEnabled()) << button.getButtonText() << " cannot be clicked";

    // The click is a posted message, so it has been delivered once a later message arrives.
    const auto delivered = std::make_shared<bool> (false);
    button.triggerClick();
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    ASSERT_TRUE (pumpUntil ([&] { return *delivered; }));
}

bool isDisplayed (const juce::Component& component)
{
    const auto* parent = component.getParentComponent();
    return parent == nullptr || (component.isVisible() && ! component.getBounds().isEmpty() && isDisplayed (*parent));
}

juce::Image pictureOf (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

juce::Button& buttonNamed (const juce::Component& parent, const juce::String& caption)
{
    for (auto* button : descendantsOf<juce::Button> (parent))
        if (button->getButtonText() == caption && isDisplayed (*button))
            return *button;

    throw std::runtime_error ("No button shows " + caption.toStdString());
}

} // namespace fendracor
