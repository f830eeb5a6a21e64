// JUCE's own way to reach the X display that its windows live on; first, before any other header pulls JUCE in.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "Displays/OnScreen.h"

namespace fendracor
{
namespace
{

#if JUCE_LINUX || JUCE_BSD
/** X tells whether a window and every window around it are mapped, including those of the host. A minimised window
    is asked about apart, since a window manager may keep it mapped for a preview.
*/
bool isViewable (const juce::ComponentPeer& peer)
{
    if (peer.isMinimised())
        return false;

    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    const auto window = (::Window) (juce::pointer_sized_uint) peer.getNativeHandle();

    if (display == nullptr || window == 0)
        return false;

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    XWindowAttributes attributes {};

    return juce::X11Symbols::getInstance()->xGetWindowAttributes (display, window, &attributes) != 0
           && attributes.map_state == IsViewable;
}
#else
/** Elsewhere the window system's own answer covers the windows around ours. */
bool isViewable (const juce::ComponentPeer& peer)
{
    return peer.isShowing() && ! peer.isMinimised();
}
#endif

/** The displays of a window ask many times a second, each on its own timer, and each question is a round trip to
    the window system: one answer serves them all for a moment, which is much shorter than anyone takes to notice a
    window coming back. Each window keeps its own answer, so that the windows of several instances, asking in turn,
    do not each ask again.
*/
bool isViewableNow (const juce::ComponentPeer& peer)
{
    constexpr juce::uint32 answerLastsMs = 40;

    // Known by their number, which a new window never shares with one that has gone, as an address might.
    struct Answer
    {
        juce::uint32 peerID, askedAt;
        bool isViewable;
    };

    static std::vector<Answer> answers;
    const auto now = juce::Time::getMillisecondCounter();
    const auto id = peer.getUniqueID();

    if (const auto known = std::ranges::find (answers, id, &Answer::peerID);
        known != answers.end() && now - known->askedAt < answerLastsMs)
        return known->isViewable;

    // The answers of windows that no longer ask, closed ones among them, are let go.
    std::erase_if (answers, [&] (const Answer& answer) { return answer.peerID == id || now - answer.askedAt >= 1000; });
    const auto answer = isViewable (peer);
    answers.push_back ({ id, now, answer });
    return answer;
}

/** As juce::Component::isShowing without asking the window system, which isViewable() does. */
bool isVisibleUpToItsWindow (const juce::Component& component)
{
    for (const auto* around = &component; around != nullptr; around = around->getParentComponent())
        if (! around->isVisible())
            return false;

    return true;
}

} // namespace

bool isOnScreen (const juce::Component& component)
{
    if (! isVisibleUpToItsWindow (component))
        return false;

    const auto* peer = component.getPeer();
    return peer != nullptr && isViewableNow (*peer);
}

void repaintUncovered (juce::Component& component)
{
    juce::RectangleList<int> uncovered (component.getBounds());

    // Later children are drawn in front.
    if (const auto* parent = component.getParentComponent())
        for (auto index = parent->getIndexOfChildComponent (&component) + 1; index < parent->getNumChildComponents();
             ++index)
            if (const auto* sibling = parent->getChildComponent (index);
                sibling->isVisible() && sibling->isOpaque() && sibling->getTransform().isIdentity())
                uncovered.subtract (sibling->getBounds());

    for (const auto& area : uncovered)
        component.repaint (area - component.getPosition());
}

} // namespace fendracor
