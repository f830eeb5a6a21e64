/*
 * Sets up, places and updates the buttons at the right of the bottom bar, their lists and the
 * information window. The language button is added on its own, the others by build(). A choice in
 * a list goes to the global settings or the processor, and the ambience and oversampling captions
 * are read back from the processor. followProcessor() picks up changes made elsewhere by polling.
 * The buttons are members here but children of the editor, and borrow its look, so the destructor
 * detaches them.
 */
#include "Editor/Parts/ToolBar.h"

#include "Editor/Parts/ButtonColours.h"
#include "Processor/PluginProcessor.h"
#include "Settings/GlobalSettings.h"
#include "Settings/HintSystem.h"
#include "Settings/LocalizedHints.h"
#include "Settings/LocalizedLabels.h"

namespace fendracor
{
namespace
{

constexpr int rowHeight = 20;

// The source is UTF-8, and each line is read as such.
const juce::StringArray infoLines = []
{
    // Built once and shared by every information window. The version line relies on
    // JucePlugin_VersionString being a string literal, which joins the literal before it.
    juce::StringArray lines;

    for (const auto* line : { "🎛️ FENDRACOR PLUGIN",
                              "",
                              "📊 Version: " JucePlugin_VersionString,
                              "🎯 Type: Audio Gate with Visual Feedback",
                              "🔧 Platform: VST3, AU, AAX",
                              "",
                              "🎛️ Main Features:",
                              "• Real-time waveform visualization",
                              "• Frequency spectrum analysis",
                              "• Sidechain input support",
                              "• A/B preset comparison",
                              "• Advanced gate controls",
                              "• Multiple detection modes",
                              "",
                              "🎨 Visual Features:",
                              "• Real-time spectrogram display",
                              "• Real-time level meters",
                              "• Gate envelope visualization",
                              "• Time-scrollable waveform",
                              "",
                              "💡 Tips:",
                              "• Use sidechain for ducking effects",
                              "• Adjust attack/release for natural sound",
                              "• Try different detection modes",
                              "• Save presets for quick recall",
                              "",
                              "Fendracor is made by QUENTARO LAB.",
                              "© QUENTARO LAB. All rights reserved." })
        lines.add (juce::String::fromUTF8 (line));

    return lines;
}();

/** The text and a Close button. */
class PluginInfoContent : public juce::Component
{
public:
    PluginInfoContent()
    {
        text.setMultiLine (true, true);
        text.setReadOnly (true);
        text.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff1a1a2a));
        text.setColour (juce::TextEditor::textColourId, juce::Colours::white);
        text.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff3a3a4a));
        text.setText (infoLines.joinIntoString ("\n"), false);
        addAndMakeVisible (text);

        closeButton.onClick = [this]
        {
            // Looked up at the click, since the content has no parent yet while it is being
            // constructed. Ending the modal state also makes a dialog started with launchAsync()
            // delete itself.
            if (auto* window = findParentComponentOfClass<juce::DialogWindow>())
                window->exitModalState (0);
        };
        addAndMakeVisible (closeButton);
        // Comes last because a change of size calls resized(), which places both children.
        setSize (400, 500);
    }

    void resized() override
    {
        // The numbers fit the fixed size of 400 by 500: the text ends at y 450, the button runs
        // from 460 to 490, and both end at x 390.
        text.setBounds (10, 10, 380, 440);
        closeButton.setBounds (320, 460, 70, 30);
    }

private:
    juce::TextEditor text;
    juce::TextButton closeButton { "Close" };
};

} // namespace

ToolBar::ToolBar (PluginProcessor& processorToControl)
    : languageDropdown ("Language", juce::StringArray (languageCodes.values.data(), Language::count)),
      oversamplingDropdown ("Oversampling", { "0X", "2X", "4X" }),
      ambienceDropdown ("Ambience", { "OFF", "S", "M" }),
      processor (processorToControl)
{
    // The rows come from languageCodes in order, so the row number is the language index. The
    // button's caption changes in applyLanguage(), not here.
    languageDropdown.onSelect = [] (int row) { GlobalSettings::getInstance().setLanguageIndex (row); };

    oversamplingDropdown.onSelect = [this] (int row)
    {
        // Row 1 (2X) gives 2 and row 2 (4X) gives 4. Row 0 gives 1, which the caption shows as
        // off.
        processor.oversamplingFactor = row == 1 ? 2 : row == 2 ? 4 : 1;
        updateOversamplingButtonText();
    };

    ambienceDropdown.onSelect = [this] (int row)
    {
        // The row number is passed on as the mode, so the order OFF, S, M has to match the
        // numbering of the modes.
        processor.setAmbienceMode (row);
        updateAmbienceButtonText();
    };
}

// If the user has already closed the information window, the SafePointer is null and the delete
// does nothing.
ToolBar::~ToolBar()
{
    // The information window has no owner but this bar, and must not outlive the editor.
    delete infoWindow.getComponent();

    // The look belongs to the caller of the add methods, and JUCE expects no component to refer to
    // a look that is being destroyed. The callbacks go too, as they point to this bar and to the
    // editor.
    for (auto* button : { &languageButton, &hintButton, &infoButton, &oversamplingButton, &ambienceButton })
    {
        button->onClick = nullptr;
        button->setLookAndFeel (nullptr);
    }
}

// The language is also stored for the captions that build() makes later.
void ToolBar::addLanguageButton (juce::Component& editor, juce::LookAndFeel& look, LanguageIndex language)
{
    languageIndex = language;
    editor.addAndMakeVisible (languageButton);
    languageButton.setButtonText (languageCodes[language]);
    languageButton.setLookAndFeel (&look);
    languageButton.onClick = [this] { languageDropdown.toggleAbove (languageButton); };
}

void ToolBar::build (juce::Component& editor, juce::LookAndFeel& look)
{
    // exchange() sets the flag and returns its old value: false on the first call, true on later
    // ones.
    if (std::exchange (built, true))
        return;

    // button refers to a member of this bar, so the reference in the callback is still good after
    // build() has returned. A null dropdown leaves onClick for the caller to set, as for the hint
    // and information buttons.
    const auto addButton = [&] (juce::TextButton& button, AccordionDropdown* dropdown)
    {
        editor.addAndMakeVisible (button);
        button.setLookAndFeel (&look);

        if (dropdown != nullptr)
            button.onClick = [&button, dropdown] { dropdown->toggleAbove (button); };
    };

    addButton (oversamplingButton, &oversamplingDropdown);
    addButton (ambienceButton, &ambienceDropdown);
    addButton (hintButton, nullptr);
    addButton (infoButton, nullptr);

    setButtonColours (hintButton, 0xff2a2a2a, 0xffff8800, 0xffffffff, 0xff000000);
    hintButton.setClickingTogglesState (true);
    // JUCE flips the toggle state before it calls onClick, so this reads the new state.
    hintButton.onClick = [this] { HintSystem::getInstance().setEnabled (hintButton.getToggleState()); };

    setButtonColours (infoButton, 0xff2a2a2a, 0xffe24a4a, 0xffffffff, 0xff000000);
    // The callback keeps a reference to the editor, which must therefore live until the destructor
    // clears it.
    infoButton.onClick = [this, &editor] { showPluginInfoWindow (editor); };

    updateOversamplingButtonText();
    updateAmbienceButtonText();
}

// Places are counted from the right and bottom edges. At 1000 by 600, y is 570, and from left to
// right come information at 565, ambience at 645, oversampling at 730, language at 925 and hint at
// 955, which ends 10 short of the edge.
void ToolBar::layOut (int width, int height)
{
    const int y = height - 30;

    // An open list was placed above its button where the button was; a new layout closes it.
    for (auto* dropdown : { &languageDropdown, &oversamplingDropdown, &ambienceDropdown })
        if (dropdown->isOpen)
            dropdown->hide();

    hintButton.setBounds (width - 45, y, 35, rowHeight);
    languageButton.setBounds (width - 75, y, 25, rowHeight);
    oversamplingButton.setBounds (width - 270, y, 80, rowHeight);
    ambienceButton.setBounds (width - 355, y, 80, rowHeight);
    infoButton.setBounds (width - 435, y, 20, rowHeight);
}

// The hint button is set without a notification, so that its onClick does not write the same state
// back to the hint system.
void ToolBar::followProcessor()
{
    // shownAmbienceMode is the mode that the caption was last made from, so the text is only made
    // anew when the two differ.
    if (built && processor.ambienceMode != shownAmbienceMode)
        updateAmbienceButtonText();

    // The switch may also be flipped by another editor: every window shares the hint system.
    if (const auto enabled = HintSystem::getInstance().isEnabled(); hintButton.getToggleState() != enabled)
        hintButton.setToggleState (enabled, juce::dontSendNotification);
}

void ToolBar::updateOversamplingButtonText()
{
    const auto labels = getLocalizedLabels (languageIndex);
    // A factor other than 2 or 4 is shown as off.
    const int factor = processor.oversamplingFactor;
    oversamplingButton.setButtonText (labels[factor == 2   ? LabelSlot::oversample2x
                                             : factor == 4 ? LabelSlot::oversample4x
                                                           : LabelSlot::oversampleOff]);
}

void ToolBar::updateAmbienceButtonText()
{
    const auto labels = getLocalizedLabels (languageIndex);
    // The label is picked from this copy, not from a second read of the processor, so the caption
    // always agrees with the value that followProcessor() compares.
    shownAmbienceMode = processor.ambienceMode;
    ambienceButton.setButtonText (labels[shownAmbienceMode == AmbienceMode::smallRoom    ? LabelSlot::ambienceSmall
                                         : shownAmbienceMode == AmbienceMode::mediumRoom ? LabelSlot::ambienceMedium
                                                                                         : LabelSlot::ambienceOff]);
}

void ToolBar::showPluginInfoWindow (juce::Component& editor)
{
    // The SafePointer turns null when the window is deleted, so a click raises a window that still
    // exists and otherwise opens a new one.
    if (infoWindow != nullptr)
    {
        infoWindow->toFront (true);
        return;
    }

    const auto anchor = editor.getScreenBounds();
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    // 410 is the content's width of 400 and a gap of 10. On a screen from 0 to 1920, an editor
    // from 300 to 1700 gives -110, then 1710 on the right, which the limit below brings back to
    // 1520.
    auto x = anchor.getX() - 410;

    if (display != nullptr && x < display->userArea.getX())
        x = anchor.getRight() + 10;

    // Beside the editor if there is room, else at the edge of the screen, so that its Close button can be reached.
    if (display != nullptr)
        x = juce::jlimit (display->userArea.getX(),
                          std::max (display->userArea.getX(), display->userArea.getRight() - 400), x);

    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "Fendracor Plugin Info";
    options.dialogBackgroundColour = juce::Colour (0xff0a0a2a);
    // The dialog takes ownership of the content and deletes it.
    options.content.setOwned (new PluginInfoContent());
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;

    auto* window = options.launchAsync();
    // launchAsync() returns at once with the window already centred, so the position has to be set
    // after it.
    window->setTopLeftPosition (x, anchor.getY());
    infoWindow = window;
}

void ToolBar::applyLanguage (LanguageIndex language)
{
    // Stored first, because the two update methods below read it to choose their labels.
    languageIndex = language;
    languageButton.setButtonText (languageCodes[language]);
    hintButton.setButtonText (getLocalizedLabels (language)[LabelSlot::hint]);
    updateOversamplingButtonText();
    updateAmbienceButtonText();
}

// A list is a component of its own beside its button, so both are registered, with the same text.
void ToolBar::registerHints (HintRegistry& hints, LanguageIndex language)
{
    const auto texts = getLocalizedHints (language);

    hints.add (languageButton, texts[HintSlot::language]);
    hints.add (languageDropdown, texts[HintSlot::language]);
    hints.add (oversamplingButton, texts[HintSlot::oversampling]);
    hints.add (oversamplingDropdown, texts[HintSlot::oversampling]);
    hints.add (ambienceButton, texts[HintSlot::ambience]);
    hints.add (ambienceDropdown, texts[HintSlot::ambience]);
    hints.add (hintButton, texts[HintSlot::presetHint]);
    hints.add (infoButton, texts[HintSlot::info]);
}

void ToolBar::applyThemeColours (juce::LookAndFeel& look)
{
    // getLookAndFeel() also returns a look inherited from a parent, so a button that already draws
    // with this one is left alone.
    for (auto* button : { &hintButton, &ambienceButton, &languageButton })
        if (&button->getLookAndFeel() != &look)
            button->setLookAndFeel (&look);

    languageButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff555555));
    languageButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    // The same colours as in build(), except that 0xff555555 takes the place of 0xff2a2a2a.
    setButtonColours (hintButton, 0xff555555, 0xffff8800, 0xffffffff, 0xff000000);

    // The colours are equal in pairs, unlike the hint button's: these two open lists and do not
    // toggle when clicked.
    for (auto* button : { &oversamplingButton, &ambienceButton })
        setButtonColours (*button, 0xff555555, 0xff555555, 0xffffffff, 0xffffffff);
}

} // namespace fendracor
