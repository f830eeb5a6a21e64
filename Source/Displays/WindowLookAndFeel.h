#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** JUCE's own look in every respect but one: a window's peer that asks it for a graphics context gets a
    WindowGraphicsContext, which copies opaque pictures onto the window's picture faster. Message thread.
*/
class WindowLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    std::unique_ptr<juce::LowLevelGraphicsContext>
    createGraphicsContext (const juce::Image& imageToRenderOn, juce::Point<int> origin,
                           const juce::RectangleList<int>& initialClip) override;

private:
    /** Where the contexts tell a display that draws straight into the window's picture to draw. */
    std::vector<juce::Rectangle<int>> clipOfDrawing;
};

/** Makes the window that a component lies in paint through a WindowLookAndFeel. A peer asks the component at the
    top of its window for the look, so the look is set there, wherever the component is moved, and taken off again
    when it moves away or this goes: in a plug-in host the top is a component of the host's wrapper, which outlives
    the component. A top that has a look of its own keeps it. Message thread.
*/
class WindowPainting final : private juce::ComponentListener
{
public:
    explicit WindowPainting (juce::Component& componentToFollow);
    ~WindowPainting() override;

private:
    void componentParentHierarchyChanged (juce::Component&) override { follow(); }
    void follow();
    void takeOff();

    juce::Component& component;
    WindowLookAndFeel lookAndFeel;
    juce::Component::SafePointer<juce::Component> paintedTop;

    JUCE_DECLARE_NON_COPYABLE (WindowPainting)
};

} // namespace fendracor
