#pragma once

#include "Support/Guard.h"

#include <functional>
#include <memory>
#include <vector>

namespace fendracor
{

/** Owns one entry of a CallbackList: the callback is called for as long as this lives. It may outlive the list,
    and may go during a notification. Message thread.
*/
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription (std::shared_ptr<void> ownedCallback) : callback (std::move (ownedCallback)) {}

    Subscription (Subscription&&) = default;
    Subscription& operator= (Subscription&&) = default;

    void reset() { callback.reset(); }

private:
    std::shared_ptr<void> callback;
};

/** The callbacks that follow one value, in the order of their arrival. Message thread. */
template <typename Value>
class CallbackList
{
public:
    using Callback = std::function<void (Value)>;

    [[nodiscard]] Subscription add (Callback callback)
    {
        std::erase_if (entries, [] (const auto& entry) { return entry.expired(); });

        auto owned = std::make_shared<Callback> (std::move (callback));
        entries.push_back (owned);
        return Subscription (std::move (owned));
    }

    /** Calls those who are subscribed now and still are at their turn; one that throws is logged. The value is
        read anew for each, so if a callback changes it, nobody is left with the older one.
    */
    void notify (const Value& value, const FailureTexts& failure) const
    {
        for (const auto& entry : std::vector (entries))
            guarded (failure, [&] { juce::NullCheckedInvocation::invoke (copyOf (entry), value); });
    }

private:
    // A copy, since a callback may end its own subscription.
    static Callback copyOf (const std::weak_ptr<Callback>& entry)
    {
        const auto callback = entry.lock();
        return callback != nullptr ? *callback : nullptr;
    }

    std::vector<std::weak_ptr<Callback>> entries;
};

} // namespace fendracor
