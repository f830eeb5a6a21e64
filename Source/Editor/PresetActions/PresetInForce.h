#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace fendracor
{

/** Which preset the window says is in force, and which one it is previewing. The preset menu and the tree show it;
    loads, saves, deletes and undo change it. Message thread.
*/
class PresetInForce
{
public:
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

    /** Called after every change of either name. */
    std::function<void()> onChanged;

    static constexpr auto defaultName = "Default";

private:
    void changed() const
    {
        if (onChanged)
            onChanged();
    }

    juce::String currentLoadedPresetName, previewName;
};

} // namespace fendracor
