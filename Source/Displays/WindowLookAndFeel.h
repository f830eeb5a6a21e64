#pragma once

#include "Displays/PixelLayout.h"
#include "Displays/WindowGraphicsContext.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** JUCE's own look in every respect but one: a window's peer that asks it for a graphics context gets a
    WindowGraphicsContext, which copies opaque pictures onto the window's picture faster. Where that copy does not
    hold (see PixelLayout.h) it is JUCE's look, and the window draws as JUCE draws it. Message thread.
*/
class WindowLookAndFeel final : public juce::LookAndFeel_V4
{
public:
#if FENDRACOR_FAST_DRAWING
    std::unique_ptr<juce::LowLevelGraphicsContext>
    createGraphicsContext (const juce::Image& imageToRenderOn, juce::Point<int> origin,
                           const juce::RectangleList<int>& initialClip) override;

private:
    /** What the window's contexts keep from one paint to the next. */
    WindowGraphicsContext::Room room;
#endif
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
