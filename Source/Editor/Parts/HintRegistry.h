#pragma once

#include "Settings/HintSystem.h"

namespace fendracor
{

/** When hints are registered. The constructor and every language change give a few captions hints of their own;
    the deferred initialisation, in between, gives them the hints of their controls.
*/
enum class HintRound
{
    initialisation,
    languageChange
};

/** The hints that one editor has given the process-wide hint system, so that it can take back its own and no
    other editor's. A control that has gone is skipped. Message thread.
*/
class HintRegistry
{
public:
    HintRegistry() = default;
    ~HintRegistry() { removeAll(); }

    /** Registers the control's hint, or replaces its text. */
    void add (juce::Component& component, const juce::String& text)
    {
        HintSystem::getInstance().addHint (&component, text);

        if (std::ranges::none_of (components, [&] (const auto& known) { return known.getComponent() == &component; }))
            components.emplace_back (&component);
    }

    void removeAll()
    {
        for (auto& component : std::exchange (components, {}))
            if (component != nullptr)
                HintSystem::getInstance().removeHint (component.getComponent());
    }

private:
    std::vector<juce::Component::SafePointer<juce::Component>> components;

    JUCE_DECLARE_NON_COPYABLE (HintRegistry)
};

} // namespace fendracor
