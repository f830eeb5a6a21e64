#pragma once

#include "Editor/PresetActions/PresetLoader.h"

namespace fendracor
{

/** The preset bar's actions on the user's presets: save, save as, delete, the default preset, stepping to the
    previous or next preset, the presets folder and the factory presets. Each reports to the user through the
    dialogs; a refusal or a failure changes no parameter and no file. Message thread.
*/
class PresetActions
{
public:
    PresetActions (PluginProcessor& processor, PresetInForce& presetInForce, PresetLoader& loader, UndoHistory& undo,
                   PresetDialogs& dialogs);
    ~PresetActions();

    /** Over the preset in force, in the file that holds exactly its name, or in a new one. Asks before it replaces
        a file that holds another preset, as Save as does.
    */
    void savePreset();

    /** Asks for a name, and before replacing any preset. */
    void showSaveAsDialog();
    void savePresetWithName (const juce::String& name);

    /** Asks first. A preset that could not be removed is reported, and everything stays as it was. */
    void deletePreset();
    void deleteConfirmedPreset (const juce::String& name, bool confirmed);

    void loadDefaultPreset() { loader.loadDefaultPreset(); }
    void loadPreviousPreset() { step (-1); }
    void loadNextPreset() { step (1); }

    void openPresetsFolder() const;
    void restoreFactoryPresets();

    /** After a save, a delete or a restore: the menu and the tree list the presets again. */
    std::function<void()> onPresetListChanged;

    /** Opens a folder in the system's file browser; replaceable for tests. */
    std::function<void (const juce::File&)> revealFolder = [] (const juce::File& folder) { folder.revealToUser(); };

private:
    /** Where a save under this name goes, and the name of the preset that it would replace. */
    struct SaveTarget
    {
        juce::File file;     ///< None for a new file
        juce::String holder; ///< Empty when nothing is replaced
    };

    /** Where a file keeps the reverse switch: a plain save and a save under a new name keep their own orders. */
    enum class ReversePlace
    {
        afterDetect,
        last
    };

    SaveTarget findSaveTarget (const juce::String& name) const;
    bool write (const SaveTarget& target, const juce::String& name, ReversePlace place, const juce::String& logPrefix);
    void saveInForce (const juce::String& name);
    void confirmOverwriteAndSave (const juce::String& name);

    /** "Preset Exists": calls the function only if the user chooses to overwrite. */
    void askToOverwrite (const juce::String& holder, std::function<void()> overwrite);
    void step (int direction);
    juce::ValueTree makeSnapshot (ReversePlace place) const;
    juce::String presetInForce() const;
    bool isFactoryName (const juce::String& name) const;

    PluginProcessor& processor;
    PresetManager& library;
    PresetInForce& inForce;
    PresetLoader& loader;
    UndoHistory& undo;
    PresetDialogs& dialogs;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PresetActions)
    JUCE_DECLARE_NON_COPYABLE (PresetActions)
};

} // namespace fendracor
