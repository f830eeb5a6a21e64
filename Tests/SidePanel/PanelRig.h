#pragma once

#include "Harness/Gestures.h"
#include "Harness/Harness.h"
#include "Harness/Rig.h"
#include "SidePanel/SidePanelComponent.h"

namespace fendracor
{

/** The one descendant of that type and name. Throws, which fails the test, if there is none. */
template <typename Type>
Type& childNamed (const juce::Component& parent, const juce::String& name)
{
    for (auto* child : descendantsOf<Type> (parent))
        if (child->getName() == name)
            return *child;

    throw std::runtime_error ("No child named " + name.toStdString());
}

/** A side panel on screen over a real processor, as the editor shows it. */
struct PanelRig
{
    explicit PanelRig (int section = SidePanelComponent::sidechainSection) { show (section); }

    void show (int section)
    {
        panel->setSize (400, 300);
        panel->showSection (section);
        panel->setVisible (true);
    }

    template <typename Type = juce::Component>
    Type& widget (const juce::String& name) const
    {
        return childNamed<Type> (*panel, name);
    }

    juce::Button& button (const juce::String& name) const { return widget<juce::Button> (name); }
    juce::Slider& slider (const juce::String& name) const { return widget<juce::Slider> (name); }

    Rig rig { 48000.0, true };
    PluginProcessor& processor = rig.processor;
    std::unique_ptr<SidePanelComponent> panel = std::make_unique<SidePanelComponent> (processor.parameters, &processor);
};

} // namespace fendracor
