#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace fendracor
{

/** Ties a control to a parameter: changes of the parameter, from anywhere, are shown at once, and the control's
    changes are set through the parameter object as host gestures. Without such a parameter it does nothing.
    Message thread.
*/
class ParameterControl
{
public:
    ParameterControl (juce::AudioProcessorValueTreeState& state, const char* id, std::function<void (float)> show)
    {
        if (auto* parameter = state.getParameter (id))
        {
            attachment = std::make_unique<juce::ParameterAttachment> (*parameter, std::move (show));
            attachment->sendInitialUpdate();
        }
    }

    /** A host would otherwise wait for ever for the end of a drag that the control's destruction cut short. */
    ~ParameterControl() { end(); }

    /** Part of the gesture in progress, or else a whole gesture of its own. A slider's double-click sets its
        value inside a drag gesture of its own, with no mouse button down.
    */
    void set (float value)
    {
        if (attachment == nullptr)
            return;

        if (isInGesture)
            attachment->setValueAsPartOfGesture (value);
        else
            attachment->setValueAsCompleteGesture (value);
    }

    /** Between these, the values set are one gesture: a drag of the control. */
    void begin()
    {
        if (attachment != nullptr && ! std::exchange (isInGesture, true))
            attachment->beginGesture();
    }

    void end()
    {
        if (attachment != nullptr && std::exchange (isInGesture, false))
            attachment->endGesture();
    }

private:
    std::unique_ptr<juce::ParameterAttachment> attachment;
    bool isInGesture = false;

    JUCE_DECLARE_NON_COPYABLE (ParameterControl)
};

} // namespace fendracor
