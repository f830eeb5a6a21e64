#include "Editor/Parts/AccordionDropdown.h"

namespace fendracor
{
namespace
{

constexpr int rowGap = 5, smallestRowHeight = 18;

} // namespace

AccordionDropdown::AccordionDropdown (const juce::String& name, const juce::StringArray& rows)
    : items (rows), dropdownName (name)
{
    setName (name);
    setVisible (false);
}

AccordionDropdown::~AccordionDropdown()
{
    onSelect = nullptr;
}

void AccordionDropdown::showAt (juce::Component& parent, int x, int y)
{
    // In a window too low for the list, as the mini layout is, its rows are lower, so that it ends above y and leaves
    // the button under it free; near the right edge, as the language button is, it ends at the edge.
    shownRowHeight = std::clamp ((y - 2 * margin) / std::max (1, items.size()), smallestRowHeight, rowHeight);
    const int height = items.size() * shownRowHeight + 2 * margin;

    if (parent.getWidth() >= width)
        x = std::min (x, parent.getWidth() - width);

    setBounds (x, std::max (0, y - height), width, height);
    setVisible (true);
    parent.addAndMakeVisible (this);
    isOpen = true;
    toFront (false);
}

void AccordionDropdown::hide()
{
    isOpen = false;
    setVisible (false);

    if (auto* parent = getParentComponent())
        parent->removeChildComponent (this);
}

void AccordionDropdown::toggleAbove (juce::Component& button)
{
    if (isOpen)
        hide();
    else if (auto* parent = button.getParentComponent())
        showAt (*parent, button.getX(), button.getY());
}

void AccordionDropdown::paint (juce::Graphics& g)
{
    if (! isOpen)
        return;

    const auto area = getLocalBounds().toFloat();
    g.setColour (juce::Colour (0xff2a2a2a));
    g.fillRoundedRectangle (area, 4.0f);
    g.setColour (juce::Colour (0xff808080));
    g.drawRoundedRectangle (area, 4.0f, 1.0f);
    g.setFont (juce::FontOptions (12.0f));

    for (int row = 0; row < items.size(); ++row)
    {
        const juce::Rectangle<int> rowArea (margin, margin + shownRowHeight * row, getWidth() - 2 * margin,
                                            shownRowHeight - rowGap);

        if (hoverPosition.x > 4 && hoverPosition.x < getWidth() - margin && hoverPosition.y >= rowArea.getY()
            && hoverPosition.y < rowArea.getBottom())
        {
            g.setColour (juce::Colour (0xff404040));
            g.fillRect (rowArea);
        }

        g.setColour (juce::Colours::white);
        g.drawText (items[row], rowArea, juce::Justification::centredLeft, true);
    }
}

void AccordionDropdown::mouseMove (const juce::MouseEvent& event)
{
    hoverPosition = event.getPosition();
    repaint();
}

void AccordionDropdown::mouseExit (const juce::MouseEvent&)
{
    hoverPosition = { -1, -1 };
    repaint();
}

void AccordionDropdown::mouseDown (const juce::MouseEvent& event)
{
    // The margin above the first row counts as the first row.
    const int row = (event.getPosition().y - margin) / shownRowHeight;

    if (row < 0 || row >= items.size())
        return;

    // The handler may close the window, so the list is hidden through a safe pointer.
    const SafePointer self (this);

    if (const auto callback = onSelect)
        callback (row);

    if (self != nullptr)
        hide();
}

} // namespace fendracor
