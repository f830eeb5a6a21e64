#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace fendracor
{

/** Which preset the window says is in force, and which one it is previewing. The preset menu and the tree show it;
    loads, saves, deletes, undo and the host's program changes change it. The name lives in the processor, so that
    it outlives the window. Message thread.
*/
class PresetInForce
{
public:
    explicit PresetInForce (juce::String& nameHome) : currentLoadedPresetName (nameHome) {}

    /** The preset last loaded or saved through the window; empty until then. */
    const juce::String& getName() const { return currentLoadedPresetName; }

    void setName (const juce::String& name)
    {
        currentLoadedPresetName = name.trim();
        changed();
    }

    /** What the menu's first item shows: the preview's name while there is one. */
    juce::String getShownName() const
    {
        const auto shown = previewName.isNotEmpty() ? previewName : currentLoadedPresetName;
        return shown.isEmpty() || shown == "Default preset" ? juce::String (defaultName) : shown;
    }

    void setPreviewName (const juce::String& name)
    {
        previewName = name;
        changed();
    }

    /** Called after every change of either name, also by whoever changed the name at its home. */
    std::function<void()> onChanged;
    void changed() const
    {
        if (onChanged)
            onChanged();
    }

    static constexpr auto defaultName = "Default";

private:
    juce::String& currentLoadedPresetName;
    juce::String previewName;
};

} // namespace fendracor
