#pragma once

#include <juce_events/juce_events.h>

namespace fendracor
{

/** Lets a process-wide object give up its timers and components when JUCE shuts down, which a host does with its
    last instance, long before it unloads the library. The action runs on the message thread.
*/
class ShutdownHook
{
public:
    explicit ShutdownHook (std::function<void()> actionAtShutdown) : action (std::move (actionAtShutdown)) {}

    /** Runs the action if it is still due. */
    ~ShutdownHook() { delete trigger.load(); }

    /** Makes the action due at the next shut-down. Any thread, one at a time, while JUCE runs. */
    void arm()
    {
        if (trigger == nullptr)
            trigger = new Trigger (*this);
    }

private:
    struct Trigger final : juce::DeletedAtShutdown
    {
        explicit Trigger (ShutdownHook& owner) : hook (owner) {}

        ~Trigger() override
        {
            hook.trigger = nullptr;
            hook.action();
        }

        ShutdownHook& hook;
    };

    const std::function<void()> action;
    std::atomic<Trigger*> trigger { nullptr };

    JUCE_DECLARE_NON_COPYABLE (ShutdownHook)
};

} // namespace fendracor
