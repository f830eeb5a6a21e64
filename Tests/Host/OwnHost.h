#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <mutex>

// The built bundle driven through its VST3 interfaces alone, by a host side that belongs to the tests: unlike JUCE's
// own, it hears every call that the plug-in makes into the host, on whatever thread, and knows whether the host was
// inside a call of its own at the time. Message thread, unless a comment says otherwise.

namespace fendracor::host
{

class OwnHost
{
public:
    /** Whether the host offers the plug-in its run loop from the start, as some hosts do, or only with a window, as
        others do. Once the plug-in has a run loop, the thread that runs it is the plug-in's message thread.
    */
    enum class RunLoop
    {
        withWindowOnly,
        fromTheStart
    };

    explicit OwnHost (RunLoop runLoop);
    ~OwnHost();

    /** One call that the plug-in made into the host. */
    struct Callback
    {
        juce::String name;         ///< "beginEdit", "performEdit", "endEdit", "restartComponent", "setDirty", ...
        juce::uint32 parameter;    ///< For the edits
        juce::String insideOf;     ///< The host's own call that was running, if any
        bool onHostThread = false; ///< The thread that made this host
    };

    std::vector<Callback> callbacks() const;
    std::vector<Callback> callbacksInsideHostCalls() const;
    void forgetCallbacks();

    /** As a host's preset list does: through the program-change parameter. */
    void chooseProgram (int index);
    int numPrograms() const;

    /** What the host sees of a parameter through the controller, normalised. */
    double hostValueOf (const juce::String& id) const;

    /** The plain value in the state that the plug-in gives the host, or NaN. */
    double savedValueOf (const juce::String& id) const;

    static juce::uint32 idOf (const juce::String& parameterId);

    /** Opens the plug-in's window inside a top-level window of the host's, and closes it, as a host does. */
    void openWindow();
    void closeWindow();
    juce::Component* getHostWindow() const { return hostWindow.get(); }

    /** Runs the host's run loop and the test's own messages until the condition holds, or a generous time passes. */
    [[nodiscard]] bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 20000);
    void pump (int milliseconds);

    struct Parts;

private:
    /** Runs the call as the host's own: what the plug-in calls back meanwhile is marked with its name. */
    void hostCall (const juce::String& name, const std::function<void()>& call);

    std::unique_ptr<Parts> parts;
    std::unique_ptr<juce::Component> hostWindow;
};

} // namespace fendracor::host
