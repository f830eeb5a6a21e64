/*
 * Follows a component from window to window: at construction and at each change of its parents,
 * the look is taken off the old top and, if the new one qualifies, set there, so that the contexts
 * it makes share one room.
 */
#include "Displays/WindowLookAndFeel.h"

namespace fendracor
{

#if FENDRACOR_FAST_DRAWING
std::unique_ptr<juce::LowLevelGraphicsContext>
WindowLookAndFeel::createGraphicsContext (const juce::Image& imageToRenderOn, juce::Point<int> origin,
                                          const juce::RectangleList<int>& initialClip)
{
    return std::make_unique<WindowGraphicsContext> (imageToRenderOn, origin, initialClip, room);
}
#endif

WindowPainting::WindowPainting (juce::Component& componentToFollow) : component (componentToFollow)
{
    component.addComponentListener (this);
    follow();
}

WindowPainting::~WindowPainting()
{
    component.removeComponentListener (this);
    // The look is a member, so the top must let go of it before it is destroyed.
    takeOff();
}

void WindowPainting::follow()
{
    auto* top = component.getTopLevelComponent();

    if (top == paintedTop.getComponent())
        return;

    takeOff();

    // Only a top that would paint in JUCE's default look, which ours repeats, is given ours.
    if (const auto& look = top->getLookAndFeel();
        &look != &juce::LookAndFeel::getDefaultLookAndFeel() || typeid (look) != typeid (juce::LookAndFeel_V4))
        return;

    top->setLookAndFeel (&lookAndFeel);
    paintedTop = top;
}

void WindowPainting::takeOff()
{
    // A top that has since been given another look keeps it, and one that has been deleted reads
    // as null.
    if (auto* top = paintedTop.getComponent(); top != nullptr && &top->getLookAndFeel() == &lookAndFeel)
        top->setLookAndFeel (nullptr);

    paintedTop = nullptr;
}

} // namespace fendracor
