#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The short list that opens above a button of the bottom bar, for the language, the oversampling and the ambience.
    A click on a row reports it and closes the list. Message thread.
*/
class AccordionDropdown : public juce::Component
{
public:
    AccordionDropdown (const juce::String& name, const juce::StringArray& rows);
    ~AccordionDropdown() override;

    /** Opens the list inside the parent, with its bottom edge at y. Where there is less room above y than the list
        needs, as in the mini layout, its rows are made lower until it fits.
    */
    void showAt (juce::Component& parent, int x, int y);
    void hide();

    /** Opens the list above the button, or closes it if it is open. */
    void toggleAbove (juce::Component& button);

    bool isOpen = false;
    std::function<void (int)> onSelect;

    const juce::StringArray items;
    const juce::String dropdownName;

    static constexpr int rowHeight = 25, margin = 5, width = 120;

    void paint (juce::Graphics& g) override;
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;

private:
    juce::Point<int> hoverPosition;
    int shownRowHeight = rowHeight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AccordionDropdown)
};

} // namespace fendracor
