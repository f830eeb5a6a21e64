#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The preset bar's menu box. It takes no keys, so that the arrow keys step the presets whatever was clicked
    before, and it tells an entry that the user picks from its popup apart from any other change of its selection,
    which it leaves alone. Message thread.
*/
class PresetMenuBox : public juce::ComboBox
{
public:
    PresetMenuBox();

    /** An entry picked from the popup, by its item ID. */
    std::function<void (int itemId)> onChoice;

    /** What a pick from the popup does. */
    void pickItem (int itemId);

    void showPopup() override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    bool keyStateChanged (bool) override { return false; }
};

} // namespace fendracor
