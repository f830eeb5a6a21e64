#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** A member through which any thread but the audio thread can have its component repainted. A request that is still
    on its way goes with the component.
*/
class Repainter : private juce::AsyncUpdater
{
public:
    explicit Repainter (juce::Component& componentToRepaint) : component (componentToRepaint) {}
    ~Repainter() override { cancelPendingUpdate(); }

    void repaint()
    {
        if (juce::MessageManager::existsAndIsCurrentThread())
            component.repaint();
        else
            triggerAsyncUpdate();
    }

private:
    void handleAsyncUpdate() override { component.repaint(); }

    juce::Component& component;
};

} // namespace fendracor
