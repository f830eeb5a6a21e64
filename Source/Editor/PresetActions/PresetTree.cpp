/*
 * Fills a JUCE tree view with rows for the factory and user presets and turns clicks on them into
 * previews and loads. The rows are built from the library in the constructor and again at each
 * show, so a preset added while the tree was hidden appears when it next opens. A row holds its
 * name and type and hands clicks on a preset back to the PresetTree that made it, which passes
 * them to the preview or to the load function. Toggling the tree off and loading a preset both end
 * in hide, which also ends the preview.
 */
#include "Editor/PresetActions/PresetTree.h"

#include "Presets/PresetManager.h"

namespace fendracor
{

/** One row: a group, or a preset that a click previews and a double click loads. */
class PresetTree::PresetTreeItem : public juce::TreeViewItem
{
public:
    enum class Type
    {
        root,
        category,
        factory,
        user,
        factoryPreset,
        userPreset
    };

    PresetTreeItem (PresetTree& ownerTree, juce::String name, Type type)
        : owner (ownerTree), itemName (std::move (name)), itemType (type)
    {
    }

    bool mightContainSubItems() override { return itemType != Type::factoryPreset && itemType != Type::userPreset; }

    // JUCE builds a row's identifier string from this name, so two rows of the same name under one
    // parent share an identifier.
    juce::String getUniqueName() const override { return itemName; }

    void paintItem (juce::Graphics& g, int width, int height) override
    {
        g.fillAll (juce::Colour (0xff2a2a2a));

        if (isSelected())
            g.fillAll (juce::Colour (0xff4a90e2));

        g.setColour (juce::Colours::white);
        g.setFont (juce::FontOptions (12.0f));
        g.drawText (itemName, 8, 0, width - 8, height, juce::Justification::centredLeft, true);
    }

    void itemClicked (const juce::MouseEvent&) override
    {
        if (isPreset())
            owner.previewPreset (itemName);
        else
            setOpen (! isOpen());
    }

    // Groups are left alone, because the presses of a double click have already gone through
    // itemClicked and toggled them.
    void itemDoubleClicked (const juce::MouseEvent&) override
    {
        if (isPreset())
            owner.loadPreset (itemName, itemType == Type::factoryPreset);
    }

    const juce::String& getName() const { return itemName; }

private:
    bool isPreset() const { return itemType == Type::factoryPreset || itemType == Type::userPreset; }

    PresetTree& owner;
    const juce::String itemName;
    const Type itemType;
};

PresetTree::PresetTree (juce::TreeView& treeView, const PresetManager& library, PresetPreview& preview,
                        LoadFunction loadFunction)
    : tree (treeView), presets (library), presetPreview (preview), load (std::move (loadFunction))
{
    tree.setRootItemVisible (false);
    tree.setDefaultOpenness (true);
    tree.setColour (juce::TreeView::backgroundColourId, juce::Colour (0xff2a2a2a));
    tree.setColour (juce::TreeView::linesColourId, juce::Colour (0xff404040));
    tree.setColour (juce::TreeView::selectedItemBackgroundColourId, juce::Colour (0xff404040));
    tree.setVisible (false);
    rebuild();
}

PresetTree::~PresetTree()
{
    // The view keeps a plain pointer to the root and does not own it, so it must let go before
    // root is destroyed.
    tree.setRootItem (nullptr);
}

// Deletes the existing rows, so it must not run inside a row's own click handler.
void PresetTree::rebuild()
{
    using Type = PresetTreeItem::Type;

    // Detached first, because the next line destroys the old root that the view still points to.
    tree.setRootItem (nullptr);
    root = std::make_unique<PresetTreeItem> (*this, "Presets", Type::root);

    // addSubItem takes ownership, so these plain pointers are freed along with root.
    auto* factory = new PresetTreeItem (*this, "Factory Presets", Type::factory);
    root->addSubItem (factory);

    for (const auto& name : presets.getFactoryPresetNames())
        factory->addSubItem (new PresetTreeItem (*this, name, Type::factoryPreset));

    auto* user = new PresetTreeItem (*this, "User Presets", Type::user);
    root->addSubItem (user);

    for (const auto& category : presets.getUserCategories())
    {
        auto* folder = new PresetTreeItem (*this, category, Type::category);
        user->addSubItem (folder);

        for (const auto& name : presets.getUserPresetNamesInCategory (category))
            folder->addSubItem (new PresetTreeItem (*this, name, Type::userPreset));
    }

    for (const auto& name : presets.getUserPresetNamesInCategory ({}))
        user->addSubItem (new PresetTreeItem (*this, name, Type::userPreset));

    // Presets of older versions, kept only in the library's list.
    const auto listed = presets.getUserPresetNames();
    // The names that already have a row. With "A" and "B" in the list and "A" among the files,
    // just "B" gets a further row below. The comparison is case-sensitive, so "a" would not count
    // as "A".
    const auto inFiles = [&]
    {
        juce::StringArray names = presets.getUserPresetNamesInCategory ({});

        for (const auto& category : presets.getUserCategories())
            names.addArray (presets.getUserPresetNamesInCategory (category));

        return names;
    }();

    for (const auto& name : listed)
        if (! inFiles.contains (name))
            user->addSubItem (new PresetTreeItem (*this, name, Type::userPreset));

    tree.setRootItem (root.get());
}

void PresetTree::toggle()
{
    if (isShowing())
        hide();
    else
        show();
}

void PresetTree::show()
{
    rebuild();
    tree.setVisible (true);
    tree.toFront (false);
}

void PresetTree::hide()
{
    tree.setVisible (false);
    presetPreview.exitPreviewMode();
    juce::Logger::writeToLog ("Preset tree view hidden");
}

void PresetTree::previewPreset (const juce::String& name)
{
    presetPreview.enterPreviewMode (name);
}

void PresetTree::loadPreset (const juce::String& name, bool isFactory)
{
    if (load && load (name, isFactory))
        juce::Logger::writeToLog ("Loaded preset from preview: " + name);

    // Reached even when load is empty or returns false: only the log line depends on success.
    hide();
}

// Walks the rows depth first and indents by two spaces a level: a group has none, a preset
// directly in it two, and a preset in a category folder four. The hidden root is not listed.
juce::StringArray PresetTree::getRowNames() const
{
    juce::StringArray names;

    // A std::function, because the lambda calls itself through the reference that it captures.
    const std::function<void (juce::TreeViewItem&, int)> collect = [&] (juce::TreeViewItem& item, int depth)
    {
        for (int i = 0; i < item.getNumSubItems(); ++i)
        {
            auto* child = dynamic_cast<PresetTreeItem*> (item.getSubItem (i));
            names.add (juce::String::repeatedString ("  ", depth) + child->getName());
            collect (*child, depth + 1);
        }
    };

    if (root != nullptr)
        collect (*root, 0);

    return names;
}

} // namespace fendracor
