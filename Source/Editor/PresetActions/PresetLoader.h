#pragma once

#include "Editor/PresetActions/ComparisonSlots.h"
#include "Editor/PresetActions/PresetDialogs.h"
#include "Editor/PresetActions/PresetPreview.h"
#include "Editor/PresetActions/UndoHistory.h"

namespace fendracor
{

class PluginProcessor;

/** The four ways a preset is loaded into the window. How they differ is one table, in the source file. */
enum class LoadPath
{
    factory,      ///< A factory preset by name
    user,         ///< A user preset from the library's preset list
    tree,         ///< A user preset read from its file
    defaultPreset ///< "Default", after a delete or a failed factory load
};

/** What the loader needs besides the parts it works with. Any of them may be empty. */
struct LoaderHooks
{
    /** The controls, readouts, graph and fader trace follow the parameters. */
    std::function<void()> refreshControls;

    /** The newer preset controller's load, asked only for a name that the library cannot find. */
    std::function<bool (const juce::String&)> loadFromController;

    /** After each load, and each that failed: the menu takes the library's lists afresh. */
    std::function<void()> refreshMenu;
};

/** Puts a stored preset into force: every value through its parameter object, as one undo step, and then the
    controls, the menu's name and, on most paths, the active slot. A preset that cannot be found or read ends in
    "Load Failed" and changes nothing. Message thread.
*/
class PresetLoader
{
public:
    PresetLoader (PluginProcessor& processor, const PresetSource& source, PresetInForce& presetInForce,
                  PresetPreview& preview, UndoHistory& undo, ComparisonSlots& slots, PresetDialogs& dialogs,
                  LoaderHooks hooks);

    /** The one load: the values of the tree, with the path's defaults for what it lacks. */
    void apply (LoadPath path, const juce::String& name, const juce::ValueTree& values);

    /** True if the preset was found and loaded. */
    bool loadFactoryPreset (const juce::String& name);
    bool loadUserPresetFile (const juce::String& name);
    bool loadDefaultPreset();

    /** The newer controller has loaded a preset itself. */
    void controllerLoaded (const juce::String& name);

private:
    void endPreview (LoadPath path);
    bool loadFromController (const juce::String& name);
    void loadFailed (const juce::String& message) const;

    PluginProcessor& processor;
    const PresetSource& presets;
    PresetInForce& inForce;
    PresetPreview& preview;
    UndoHistory& undo;
    ComparisonSlots& slots;
    PresetDialogs& dialogs;
    const LoaderHooks hooks;

    JUCE_DECLARE_NON_COPYABLE (PresetLoader)
};

} // namespace fendracor
