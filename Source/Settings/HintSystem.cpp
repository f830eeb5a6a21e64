/*
 * Shows one help bubble at a time for controls that were registered with a text. The pointer
 * entering a registered control leads through showTooltip() to buildTooltip(), which places the
 * bubble inside the plug-in editor; leaving it, removing it, deleting it or switching hints off
 * all end in leaveCurrentComponent(). The map holds raw pointers to controls that others own, so a
 * component listener stays attached to a control for as long as it is in the map or is the current
 * one. That listener is what takes a pointer out before its control is gone.
 */
#include "Settings/HintSystem.h"

#include "Settings/GlobalSettings.h"
#include "Settings/TooltipLayout.h"
#include "Support/Guard.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{
namespace
{

// Takes the place of a control's own hint in buildTooltip() while the advanced-only preference is
// on.
constexpr auto basicFeaturesHidden =
    "Basic features are hidden in Advanced mode. Switch to Basic mode to access these features.";

// The number in the label is the limit asked for, not the count found. With a limit of 50, "Hello"
// logs a length of 5 and "First 50 chars: Hello", because substring() stops at the end of a
// shorter text.
juce::String describeForLog (const juce::String& text, int numCharacters)
{
    return ", Text length: " + juce::String (text.length()) + ", First " + juce::String (numCharacters)
           + " chars: " + text.substring (0, numCharacters);
}

} // namespace

HintSystem& HintSystem::getInstance()
{
    static HintSystem instance;
    return instance;
}

void HintSystem::addHint (juce::Component* component, const juce::String& text)
{
    // Keeps null out of the map, which releaseComponents() depends on to finish.
    if (component == nullptr)
        return;

    juce::Logger::writeToLog ("HintSystem::addHint - Component: " + component->getName() + describeForLog (text, 50));

    // Armed before the entry is made, so no control is registered without the hook that releases
    // it.
    shutdownHook.arm();
    // A second call for the same control only replaces its text: JUCE adds neither listener twice,
    // so one removal in removeHint() is enough.
    hints[component] = text;
    component->addMouseListener (this, true);
    component->addComponentListener (this);
}

// Also accepts a control that is not registered, such as one that had a bubble through
// showTooltip() alone.
void HintSystem::removeHint (juce::Component* component)
{
    if (component == nullptr)
        return;

    // Erased first, because leaveCurrentComponent() looks in the map to decide whether the control
    // still needs its listener.
    hints.erase (component);
    component->removeMouseListener (this);
    component->removeComponentListener (this);

    if (component == currentComponent)
        leaveCurrentComponent();
}

juce::String HintSystem::getHint (juce::Component* component) const
{
    // Uses find(), since an entry made by a mere lookup would count as a registration in
    // mouseEnter().
    const auto entry = hints.find (component);
    return entry != hints.end() ? entry->second : juce::String();
}

void HintSystem::setEnabled (bool shouldBeEnabled)
{
    // exchange() stores the new state and yields the old one, so an unchanged state returns before
    // the callback.
    if (std::exchange (enabled, shouldBeEnabled) == shouldBeEnabled)
        return;

    // Switching off takes the bubble away at once. Switching on shows nothing until the pointer
    // next enters a control.
    if (! enabled)
        leaveCurrentComponent();

    juce::NullCheckedInvocation::invoke (onEnabledChanged, enabled);
}

void HintSystem::showTooltip (juce::Component* component)
{
    if (component == nullptr || ! enabled)
        return;

    // Lets go of the previous control before the next one is recorded; otherwise an unregistered
    // one would keep its listener.
    leaveCurrentComponent();

    // A failure part way may leave a bubble that is not finished or not placed, so it is dropped.
    // currentComponent stays set, and the next leaveCurrentComponent() still detaches the
    // listener.
    if (! guarded (silently(), [&] { buildTooltip (*component); }))
        hideTooltip();
}

void HintSystem::hideTooltip()
{
    // Deleting the bubble also takes it out of the editor. currentComponent is kept, so a later
    // mouseEnter() on that control can build the bubble again.
    tooltip.reset();
}

void HintSystem::mouseEnter (const juce::MouseEvent& event)
{
    // Listening includes nested children, so one entry into a registered child of a registered
    // parent is delivered twice. The second delivery finds the bubble in place and does not
    // rebuild it.
    const auto alreadyShown = event.eventComponent == currentComponent && tooltip != nullptr;

    // The event names the component that was entered, which may be an unregistered child of a
    // registered control; such a child shows nothing.
    if (hints.contains (event.eventComponent) && ! alreadyShown)
        showTooltip (event.eventComponent);
}

void HintSystem::mouseExit (const juce::MouseEvent& event)
{
    // An exit from a nested child also arrives here, and must not close the bubble of another
    // control.
    if (event.eventComponent == currentComponent)
        leaveCurrentComponent();
}

void HintSystem::componentBeingDeleted (juce::Component& component)
{
    // Last moment at which the pointer is valid: it leaves the map, and if it is the current
    // control its bubble goes too.
    removeHint (&component);
}

void HintSystem::buildTooltip (juce::Component& component)
{
    // The bubble goes with its control, registered or not.
    shutdownHook.arm();
    // Recorded before the steps that can return early or fail, so that leaveCurrentComponent() can
    // undo the listener added next.
    currentComponent = &component;
    component.addComponentListener (this);

    const auto& settings = GlobalSettings::getInstance();
    auto text = getHint (&component);

    juce::Logger::writeToLog ("HintSystem::showTooltip - Component: " + component.getName() + ", Language: "
                              + juce::String (settings.globalLanguageIndex) + describeForLog (text, 100));

    // Decided by the component's name, and applied even to a control without a hint of its own.
    if (settings.globalAdvancedOnly && component.getName().contains ("Basic"))
        text = basicFeaturesHidden;

    auto* editor = component.findParentComponentOfClass<juce::AudioProcessorEditor>();

    // Outside an editor there is nothing to hold a bubble. The control stays current without one
    // until it is left.
    if (editor == nullptr)
        return;

    tooltip = std::make_unique<CustomTooltipComponent> (text);
    // The control's bounds are converted to the editor's coordinates, because the bubble becomes a
    // child of the editor. A 60 by 20 control at (100, 40) directly inside the editor gives the
    // area (100, 40, 60, 20).
    tooltip->setBounds (placeTooltip (measureTooltip (text, settings.globalLanguageIndex),
                                      editor->getLocalArea (&component, component.getLocalBounds()),
                                      editor->getLocalBounds()));
    // Added by reference, so the editor does not own the bubble; the tooltip pointer does.
    editor->addAndMakeVisible (*tooltip);
    // Raises the bubble above its siblings; false keeps it from taking the keyboard focus.
    tooltip->toFront (false);
}

void HintSystem::leaveCurrentComponent()
{
    hideTooltip();

    // The pointer is cleared before it is used. A registered control keeps its listener, which
    // must still report the control's deletion; one that was only shown loses it here.
    if (auto* left = std::exchange (currentComponent, nullptr); left != nullptr && ! hints.contains (left))
        left->removeComponentListener (this);
}

void HintSystem::releaseComponents()
{
    // Comes first because the current control may not be in the map, where the loop below would
    // miss it.
    leaveCurrentComponent();

    // Takes the first entry afresh each time, since removeHint() erases it. A null key would make
    // removeHint() return without erasing and the loop would never end; addHint() admits none.
    while (! hints.empty())
        removeHint (hints.begin()->first);
}

} // namespace fendracor
