#pragma once

#include "Settings/Language.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The dark bubble that shows one hint, in the font of the current language. Message thread. */
class CustomTooltipComponent final : public juce::Component
{
public:
    explicit CustomTooltipComponent (const juce::String& hintText);

    void paint (juce::Graphics& g) override;

    const juce::String text;

private:
    void paintText (juce::Graphics& g, LanguageIndex language) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomTooltipComponent)
};

} // namespace fendracor
