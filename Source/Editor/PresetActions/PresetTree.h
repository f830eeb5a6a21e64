#pragma once

#include "Editor/PresetActions/PresetPreview.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

class PresetManager;

/** The preset tree behind the "Default" button: the factory presets and the user's presets, files included, in two
    groups. A click previews a preset and leaves the tree open; a double click loads it and closes the tree. Closing
    the tree ends the preview. The window owns the tree view and places it. Message thread.
*/
class PresetTree
{
public:
    /** Loads a preset by name, and tells whether it did; the flag tells a factory preset from a user one. */
    using LoadFunction = std::function<bool (const juce::String& name, bool isFactory)>;

    PresetTree (juce::TreeView& treeView, const PresetManager& library, PresetPreview& preview, LoadFunction load);
    ~PresetTree();

    /** The "Default" button. */
    void toggle();
    void show();
    void hide();
    bool isShowing() const { return tree.isVisible(); }

    /** Lists the presets afresh. */
    void rebuild();

    /** The rows, as the user sees them when every group is open. For tests. */
    juce::StringArray getRowNames() const;

    /** What the rows call. */
    void previewPreset (const juce::String& name);
    void loadPreset (const juce::String& name, bool isFactory);

private:
    class PresetTreeItem;

    juce::TreeView& tree;
    const PresetManager& presets;
    PresetPreview& presetPreview;
    const LoadFunction load;
    std::unique_ptr<juce::TreeViewItem> root;

    JUCE_DECLARE_NON_COPYABLE (PresetTree)
};

} // namespace fendracor
