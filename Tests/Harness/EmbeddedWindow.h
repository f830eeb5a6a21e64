#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A plug-in's window as a host embeds it on X11, and input as the X server delivers it. Message thread; X11 only.

namespace fendracor
{

/** A host's top-level window of its own, on a connection of its own, with the component inside it: added to the
    desktop as a child of the host's native window, as a plug-in's window is on Linux. Below the component the host
    keeps a strip of its own, as a host's toolbar.

    The input is real: the pointer and the keys go through the X server (XTest), so the window manager, the X input
    focus and JUCE's own event handling all take their part. Each call returns once the input has been delivered and
    what it posted has run. Positions are in the component's own coordinates, which may lie in another window of
    the plug-in's own.
*/
class EmbeddedWindow
{
public:
    static constexpr int hostStripHeight = 40;

    enum class Host
    {
        /** The window manager gives the host's window the focus on each click, which takes it from the embedded
            window for a moment, as openbox does to Ardour's window. */
        focusedByTheManager,
        /** The window manager asks the host on each click, and the host takes the focus to a small window of its
            own beside the embedded one, unless the focus is inside its window already: as the run host does, and as
            toolkits do. The embedded window keeps the focus that it takes. */
        takesTheFocusWhenAsked,
        /** Takes the focus back to its own small window whenever it leaves it. */
        keepsTheKeys
    };

    /** The content must outlive it. */
    explicit EmbeddedWindow (juce::Component& content, Host kind = Host::focusedByTheManager);
    ~EmbeddedWindow();

    /** Moves the pointer there, and presses and lets go of the left button the number of times. */
    void click (juce::Component& component, juce::Point<int> position, int clicks = 1);
    void click (juce::Component& component) { click (component, component.getLocalBounds().getCentre()); }
    void doubleClick (juce::Component& component, juce::Point<int> position) { click (component, position, 2); }
    void doubleClick (juce::Component& component) { click (component, component.getLocalBounds().getCentre(), 2); }

    /** A click in the host's own strip, outside the component. */
    void clickHost();

    /** Presses and lets go of a key, with the modifier keys that it names held. */
    void press (const juce::KeyPress& key);

    /** One key for each character, with Shift where the character needs it. */
    void type (const juce::String& text);

    /** Where the X input focus is now: on the component's window or inside it, or on one of the host's own. */
    bool keysGoToContent() const;
    bool keysGoToHost() const;

    /** The key presses that reached the host's own window since the last call. */
    int takeKeysHeardByHost();

    /** Lets the window manager, the X server and JUCE finish what the last input set off. */
    void settle();

private:
    struct Connection;

    void moveTo (juce::Component& component, juce::Point<int> position);

    /** The host's wrapper, which holds the content and takes its size, as a plug-in host's does. */
    struct Wrapper : juce::Component, private juce::ComponentListener
    {
        explicit Wrapper (juce::Component& contentToHold);
        ~Wrapper() override;
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
        void componentMovedOrResized (juce::Component&, bool, bool resized) override;

        juce::Component::SafePointer<juce::Component> content;
    };

    std::unique_ptr<Connection> host;
    Wrapper wrapper;
};

} // namespace fendracor
