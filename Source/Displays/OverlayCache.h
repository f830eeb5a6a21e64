#pragma once

#include "Displays/Waveform/OverlayLayer.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** Keeps a component that is mostly clear, such as a label over a display that redraws itself many times a second,
    as a picture that is drawn again only when the component changes, as a component buffered to an image is. Over a
    window's picture that it can be laid over directly, only the pixels that the component covers are blended, where
    JUCE blends every pixel of the kept image; the pixels are the same. Elsewhere it is drawn as JUCE draws a
    buffered component. Message thread.
*/
class OverlayCache final : public juce::CachedComponentImage
{
public:
    /** Gives the component an OverlayCache, which the component owns. */
    static void keep (juce::Component& component);

    explicit OverlayCache (juce::Component& componentToKeep) : owner (componentToKeep) {}

    void paint (juce::Graphics& g) override;

    bool invalidateAll() override
    {
        isCurrent = false;
        return true;
    }

    // A small component is drawn again whole, which gives the pixels that drawing only the changed part would.
    bool invalidate (const juce::Rectangle<int>&) override { return invalidateAll(); }

    void releaseResources() override
    {
        image = {};
        isCurrent = false;
    }

private:
    juce::Component& owner;
    juce::Image image;
    OverlayLayer layer;
    bool isCurrent = false;

    JUCE_DECLARE_NON_COPYABLE (OverlayCache)
};

} // namespace fendracor
