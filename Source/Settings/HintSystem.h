#pragma once

#include "Settings/CustomTooltipComponent.h"
#include "Settings/ShutdownHook.h"

#include <map>

namespace fendracor
{

/** Keeps a help text for each control of every open window and, while hints are on, shows it in a bubble beside
    the control under the pointer. An entry goes with its control. Message thread.
*/
class HintSystem final : public juce::MouseListener, private juce::ComponentListener
{
public:
    static HintSystem& getInstance();

    HintSystem() = default;

    /** Registers the control, or replaces its text. */
    void addHint (juce::Component* component, const juce::String& text);
    void removeHint (juce::Component* component);

    /** Empty for a control that is not registered. */
    juce::String getHint (juce::Component* component) const;

    void setEnabled (bool shouldBeEnabled);
    bool isEnabled() const { return enabled; }

    /** Puts the control's bubble into the editor that holds the control, in place of any other bubble. */
    void showTooltip (juce::Component* component);
    void hideTooltip();

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;

    std::function<void (bool)> onEnabledChanged;

private:
    void componentBeingDeleted (juce::Component& component) override;

    void buildTooltip (juce::Component& component);
    void leaveCurrentComponent();
    void releaseComponents();

    bool enabled = false;
    std::map<juce::Component*, juce::String> hints;
    juce::Component* currentComponent = nullptr;
    std::unique_ptr<CustomTooltipComponent> tooltip;

    // Last, so that it also runs first on destruction.
    ShutdownHook shutdownHook { [this] { releaseComponents(); } };

    JUCE_DECLARE_NON_COPYABLE (HintSystem)
};

} // namespace fendracor
