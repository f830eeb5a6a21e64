/*
 * Carries out the preset commands: save, save under a new name, delete, step to a neighbour, open
 * the folder and restore the factory presets. Both saves look up with findSaveTarget() what the
 * name would replace, ask where another preset is at stake, and then meet in write(). Questions
 * are answered through callbacks that may come after this object is gone, so these hold a weak
 * reference and test it first. The name in force changes only after a file operation has
 * succeeded, and onPresetListChanged follows that change.
 */
#include "Editor/PresetActions/PresetActions.h"

#include "Presets/Library/PresetDocument.h"
#include "Presets/Library/PresetListing.h"
#include "Presets/PresetManager.h"
#include "Processor/PluginProcessor.h"
#include "Support/Guard.h"

namespace fendracor
{
namespace
{

using Look = PresetDialogs::Look;

/** Texts that name no preset that could be saved: the menu's own items and the placeholders of older versions. */
bool refusesSave (const juce::String& name)
{
    // Compared with exact case, so "User" is refused but "user" is not. Names that begin with
    // "Current:" are refused whatever follows.
    static const juce::StringArray reserved {
        "Default preset",  juce::String (u8"✓ Factory"), "User", "Factory", "Save preset", "Save as...",
        "Delete preset..."
    };
    return name.isEmpty() || name.startsWith ("Current:") || reserved.contains (name);
}

/** The same for a delete: the menu's items and headings. */
bool refusesDelete (const juce::String& name)
{
    // "User", "Factory" and "Default preset" are not listed here; deletePreset() stops them at its
    // lookup unless a user preset bears that name.
    static const juce::StringArray reserved { "Save preset",
                                              "Save as...",
                                              "Delete preset...",
                                              juce::String (u8"🏭 Factory Presets"),
                                              juce::String (u8"★ Favorites"),
                                              "(No user presets)" };
    return name.isEmpty() || reserved.contains (name);
}

} // namespace

PresetActions::PresetActions (PluginProcessor& processorToSave, PresetInForce& presetInForce,
                              PresetLoader& presetLoader, UndoHistory& history, PresetDialogs& dialogsToUse)
    : processor (processorToSave),
      library (processorToSave.presetManager),
      inForce (presetInForce),
      loader (presetLoader),
      undo (history),
      dialogs (dialogsToUse)
{
}

PresetActions::~PresetActions() = default;

juce::ValueTree PresetActions::makeSnapshot (ReversePlace place) const
{
    auto snapshot = captureSnapshot (processor.parameters);

    // A plain save keeps the order of older files, with reverse after the numbers.
    if (place == ReversePlace::last)
    {
        // Setting a property that exists keeps its place in the tree, so reverse has to be taken
        // out and added again to move to the end. Its value must be read before the removal.
        const auto reverse = snapshot[ParamID::reverse];
        snapshot.removeProperty (ParamID::reverse, nullptr);
        snapshot.setProperty (ParamID::reverse, reverse, nullptr);
    }

    // Written whatever preset the values came from, so a changed factory preset is saved as the
    // user's own.
    return snapshot.setProperty (PresetKey::category, PresetCategory::user, nullptr);
}

juce::String PresetActions::presetInForce() const
{
    // Until a preset is loaded or saved, the menu shows the default preset as the one in force.
    const auto name = inForce.getName().trim();
    // Gives a usable name in every case, so the callers need no test for an unset one.
    return name.isNotEmpty() ? name : juce::String (PresetInForce::defaultName);
}

bool PresetActions::isFactoryName (const juce::String& name) const
{
    // Case does not count: "vocal gate" is taken if the library has "Vocal Gate".
    return findIgnoringCase (library.getFactoryPresetNames(), name).isNotEmpty();
}

//== Save ==============================================================================================================
PresetActions::SaveTarget PresetActions::findSaveTarget (const juce::String& name) const
{
    // Finds what a save under this name would replace, the closest match first. The result has two
    // parts: an empty file means that no existing file is to be overwritten, an empty holder that
    // no preset stands in the way. The holder is the name to show in a question.
    if (const auto file = library.findPresetFile (name); file.existsAsFile())
        return { file, name };

    const auto root = library.getUserPresetsDirectory();

    // Compares the name stored inside each file, so a file renamed on disk is still found by its
    // preset name, and "kick" is found for "Kick".
    for (const auto& file : listPresetFiles (root, true))
        if (const auto holder = readPresetName (file); holder.equalsIgnoreCase (name))
            return { file, holder };

    // Names that differ only in what a file name cannot hold share one file; long names that differ only after the
    // length that a file name is cut to do not.
    if (const auto plain = entryIn (root, presetFileName (name)); plain.existsAsFile())
    {
        const auto holder = readPresetName (plain);

        // A file without a readable name is still something the user could lose, so its file name
        // stands in as the holder.
        if (holder.isEmpty())
            return { plain, plain.getFileName() };

        if (sanitizeFileName (holder) == sanitizeFileName (name))
            return { plain, holder };
    }

    // A preset may be listed without a file found for it. The holder is then set while the file
    // stays empty: confirmOverwriteAndSave() asks about it, savePreset() does not, as it looks for
    // a file.
    return { {}, findIgnoringCase (library.getUserPresetNames(), name) };
}

bool PresetActions::write (const SaveTarget& target, const juce::String& name, ReversePlace place,
                           const juce::String& logPrefix)
{
    // Taken at the moment of writing, so changes made while a question was open are saved too.
    const auto snapshot = makeSnapshot (place);
    juce::Logger::writeToLog (logPrefix + "Reverse parameter = "
                              + (static_cast<bool> (snapshot[ParamID::reverse]) ? "true" : "false")
                              + " (from button state)");

    // A known file is overwritten where it lies, so a preset in a category folder stays there.
    // Either way false reports a failure, and the callers must show it.
    return target.file != juce::File() ? library.overwritePresetFile (target.file, name, snapshot)
                                       : library.savePresetToFile (name, snapshot, {});
}

void PresetActions::savePreset()
{
    const auto name = presetInForce();
    juce::Logger::writeToLog ("savePreset: Extracted preset name = '" + name + "'");

    if (refusesSave (name))
    {
        dialogs.showNotice (Look::styled, "Cannot Save",
                            "Please select a user preset to save, or use 'Save as...' from the preset menu to create a "
                            "new preset.");
        return;
    }

    // Comes before the search for a target, so a factory name never reaches the overwrite
    // question.
    if (isFactoryName (name))
    {
        dialogs.showNotice (Look::styled, "Cannot Save",
                            "Factory presets cannot be modified. Please use 'Save as...' to create a new user preset.");
        return;
    }

    // The preset in force may have lost its file (deleted elsewhere, or brought back by undo) while another
    // preset's file is still there under a name that differs only in case or in what a file name cannot hold.
    // Only the user may replace that one.
    if (const auto target = findSaveTarget (name); target.file != juce::File() && target.holder != name)
    {
        // With "Kick" in force and a file that holds "kick", the names differ and the user is
        // asked. If the file holds "Kick", it is the preset's own and is saved without a question.
        askToOverwrite (target.holder,
                        [self = juce::WeakReference<PresetActions> (this), name]
                        {
                            // The answer may arrive after the editor has closed.
                            if (self != nullptr)
                                self->saveInForce (name);
                        });
        return;
    }

    saveInForce (name);
}

void PresetActions::saveInForce (const juce::String& name)
{
    const FailureNotice failure { Look::styled, "Save Failed", "An error occurred while saving the preset: ",
                                  "An unknown error occurred while saving the preset." };
    auto saved = false;

    // There are two ways to fail: an exception, for which the failure texts are handed over here,
    // and a false from write(), which gets its own notice below. The target is looked up again
    // because the files may have changed while the question was open.
    if (! guardedWithNotice (dialogs, failureOf ("Save preset"), failure,
                             [&] { saved = write (findSaveTarget (name), name, ReversePlace::last, "SavePreset: "); }))
        return;

    if (! saved)
    {
        dialogs.showNotice (Look::styled, "Save Failed", "Failed to save preset.\n\nPlease check file permissions.");
        return;
    }

    juce::Logger::writeToLog ("Preset saved successfully: " + name);

    // The name in force stays as it was, but the save may have created a file, so the list is
    // renewed.
    if (onPresetListChanged)
        onPresetListChanged();

    dialogs.showNotice (Look::styled, "Preset Saved", "Preset '" + name + "' has been saved successfully.");
}

// Shows the holder's own spelling, which may differ from the name being saved. Cancel simply drops
// the stored action.
void PresetActions::askToOverwrite (const juce::String& holder, std::function<void()> overwrite)
{
    dialogs.askToConfirm (Look::question, "Preset Exists",
                          "A preset with the name '" + holder + "' already exists.\n\nDo you want to overwrite it?",
                          "Overwrite", "Cancel",
                          [overwrite = std::move (overwrite)] (bool confirmed)
                          {
                              if (confirmed)
                                  overwrite();
                          });
}

void PresetActions::showSaveAsDialog()
{
    auto proposed = inForce.getName().trim();

    // The default preset's name is no use as a proposal. Other factory names are proposed as they
    // are, but have to be changed before the save is accepted.
    if (proposed.isEmpty() || proposed == "Default preset" || proposed == PresetInForce::defaultName
        || proposed.startsWith ("Current:"))
        proposed = "My Preset";

    dialogs.askForName (
        "Save Preset As", "Enter preset name:", proposed,
        [self = juce::WeakReference<PresetActions> (this)] (std::optional<juce::String> typed)
        {
            // No value means that the box was cancelled. This must come before any use of self
            // below.
            if (self == nullptr || ! typed.has_value())
                return;

            // Trimmed before the checks, so " Kick " becomes "Kick" and a name of blanks counts as
            // empty.
            const auto name = typed->trim();

            if (name.isEmpty())
                self->dialogs.showNotice (Look::warning, "Invalid Name", "Preset name cannot be empty.");
            else if (self->isFactoryName (name))
                self->dialogs.showNotice (Look::warning, "Invalid Name",
                                          "Cannot use a factory preset name. Please choose a different name.");
            else
                self->confirmOverwriteAndSave (name);
        });
}

void PresetActions::confirmOverwriteAndSave (const juce::String& name)
{
    const auto target = findSaveTarget (name);

    // Asks even if the holder has exactly the typed name, unlike savePreset(), because here the
    // user may not know that the preset exists.
    if (target.holder.isEmpty())
    {
        savePresetWithName (name);
        return;
    }

    askToOverwrite (target.holder,
                    [self = juce::WeakReference<PresetActions> (this), name]
                    {
                        if (self != nullptr)
                            self->savePresetWithName (name);
                    });
}

void PresetActions::savePresetWithName (const juce::String& name)
{
    const FailureNotice failure { Look::warning, "Save Error", "An error occurred while saving the preset: ",
                                  "An unknown error occurred while saving the preset." };
    auto saved = false;

    // Here reverse keeps the place that the snapshot gave it, while saveInForce() moves it to the
    // end.
    if (! guardedWithNotice (
            dialogs, { "Exception in savePresetWithName: ", "Unknown exception in savePresetWithName" }, failure,
            [&] { saved = write (findSaveTarget (name), name, ReversePlace::afterDetect, "SavePresetWithName: "); }))
        return;

    if (! saved)
    {
        dialogs.showNotice (Look::warning, "Save Failed", "Failed to save preset. Please try again.");
        return;
    }

    juce::Logger::writeToLog ("Preset saved as: " + name);
    // Only after a successful write, so a failed save leaves the old name in force. It also
    // precedes the callback and the undo state, so both meet the new name.
    inForce.setName (name);

    if (onPresetListChanged)
        onPresetListChanged();

    undo.saveUndoState();
    dialogs.showNotice (Look::information, "Preset Saved", "Preset '" + name + "' has been saved successfully.");
}

//== Delete ============================================================================================================
void PresetActions::deletePreset()
{
    const auto name = presetInForce();
    juce::Logger::writeToLog ("deletePreset: Extracted preset name = '" + name + "'");

    if (refusesDelete (name))
    {
        dialogs.showNotice (Look::styled, "Cannot Delete", "Please select a user preset to delete.");
        return;
    }

    // Returns the list's own spelling, which the question and the deletion then use instead of the
    // name in force.
    const auto userName = findIgnoringCase (library.getUserPresetNames(), name);

    if (userName.isEmpty())
    {
        dialogs.showNotice (Look::styled, "Cannot Delete", "Factory presets cannot be deleted.");
        return;
    }

    // The name is captured by value, so the answer applies to the preset named in the question
    // even if another has been loaded since.
    dialogs.askToConfirm (Look::styled, "Delete Preset",
                          "Are you sure you want to delete preset '" + userName + "'?\n\nThis action cannot be undone.",
                          "Delete", "Cancel",
                          [self = juce::WeakReference<PresetActions> (this), userName] (bool confirmed)
                          {
                              if (self != nullptr)
                                  self->deleteConfirmedPreset (userName, confirmed);
                          });
}

void PresetActions::deleteConfirmedPreset (const juce::String& name, bool confirmed)
{
    if (! confirmed)
        return;

    juce::Logger::writeToLog ("Deleting user preset: " + name);
    const auto file = library.findPresetFile (name);
    const auto folder = file.getParentDirectory();
    auto deleted = false;

    // The file is looked up only now, after the answer. Without one, the preset can still be an
    // entry in the preset list, unless the library has a factory preset of that name.
    if (file.existsAsFile())
    {
        deleted = library.deletePresetFile (file);

        if (deleted && folder == library.getUserPresetsDirectory())
            juce::Logger::writeToLog ("Preset deleted from root directory");
        else if (deleted)
            juce::Logger::writeToLog ("Preset deleted from category: " + folder.getFileName());
    }
    else if (! library.getFactoryPresetNames().contains (name))
    {
        deleted = library.deletePreset (name); // A preset of an older version, kept in the preset list

        if (deleted)
            juce::Logger::writeToLog ("Preset deleted using legacy system");
    }

    // Reached both when a deletion failed and when there was nothing to delete. The name in force
    // and the parameters stay as they were.
    if (! deleted)
    {
        juce::Logger::writeToLog ("Preset deletion failed: " + name);
        dialogs.showNotice (Look::styled, "Delete Failed",
                            "Preset '" + name
                                + "' could not be deleted.\n\nPlease check that it still exists and "
                                  "that its file may be changed.");
        return;
    }

    // Set before the callback, so a menu rebuilt there does not find the deleted name in force.
    // The default preset is loaded last, against the renewed list.
    inForce.setName (PresetInForce::defaultName);

    if (onPresetListChanged)
        onPresetListChanged();

    loader.loadDefaultPreset();
    juce::Logger::writeToLog ("Preset deletion completed: " + name);
}

//== Stepping, the folder and the factory presets ======================================================================
void PresetActions::step (int direction)
{
    // Only the sign counts: a negative direction steps back, any other value forward, by one
    // place.
    const auto prefix = juce::String (direction < 0 ? "loadPreviousPreset: " : "loadNextPreset: ");
    const auto log = [&] (const juce::String& text) { juce::Logger::writeToLog (prefix + text); };

    auto factoryNames = library.getFactoryPresetNames();
    const auto substitutes = factoryNames.isEmpty();

    // Keeps stepping possible when the library reports no factory presets.
    if (substitutes)
        factoryNames = { "Default", "Vocal Gate", "Drum Gate" };

    // The factory names come first and the user's follow; the indexes below run through both as
    // one ring.
    const auto userNames = library.getUserPresetNames();
    auto names = factoryNames;
    names.addArray (userNames);

    log ("Total presets: " + juce::String (names.size()));
    log ("Factory presets: " + factoryNames.joinIntoString (", "));
    log ("User presets: " + userNames.joinIntoString (", "));

    if (names.isEmpty())
        return;

    auto current = presetInForce();

    // The menu's label and the default preset's real name mean the same entry, but only the latter
    // can be found in the list.
    if (current == "Default preset")
        current = PresetInForce::defaultName;

    log ("Current preset name: '" + current + "'");
    log ("currentLoadedPresetName: '" + inForce.getName() + "'");

    // Ignores case and returns the first match, so a factory preset is found before a user preset
    // of the same name.
    const auto found = names.indexOf (current, true);
    const auto last = names.size() - 1;
    int index = 0;

    if (found >= 0)
    {
        log ("Found current preset at index " + juce::String (found) + ": '" + names[found] + "'");
        // Wraps at both ends: with five names, next from index 4 goes to 0, and previous from 0
        // goes to 4.
        index = direction < 0 ? (found == 0 ? last : found - 1) : (found == last ? 0 : found + 1);
    }
    else
    {
        log ("Current preset not found, starting from index 0");
        // An unknown preset counts as standing at index 0: with five names, next gives 1 and
        // previous gives 4. With a single name both give 0, which std::min ensures.
        index = direction < 0 ? last : std::min (1, last);
    }

    const auto target = names[index].trim();
    log (juce::String (direction < 0 ? "Moving to previous preset at index " : "Moving to next preset at index ")
         + juce::String (index) + ": '" + target + "'");

    // The substitutes stand for themselves only; the library's factory names in any case.
    const auto factoryName = substitutes ? (factoryNames.contains (target) ? target : juce::String())
                                         : findIgnoringCase (factoryNames, target);

    if (factoryName.isNotEmpty())
    {
        log ("Loading as Factory preset: " + factoryName);
        loader.loadFactoryPreset (factoryName);
    }
    else
    {
        log ("Loading as User preset: " + target);
        loader.loadUserPresetFile (target);
    }
}

void PresetActions::openPresetsFolder() const
{
    const auto folder = library.getUserPresetsDirectory();

    // The folder may not exist yet, so it is created first. If that fails, nothing is opened and
    // no notice is shown.
    if (folder.isDirectory() || ensureDirectoryExists (folder))
        revealFolder (folder);
}

void PresetActions::restoreFactoryPresets()
{
    const auto restored = library.restoreFactoryPresets();
    dialogs.showNotice (restored ? Look::information : Look::warning, "Restore Factory Presets",
                        restored ? "Factory presets have been restored successfully."
                                 : "Failed to restore factory presets.");

    // Called after a failure too, so the list shows whatever the attempt left behind.
    if (onPresetListChanged)
        onPresetListChanged();
}

} // namespace fendracor
