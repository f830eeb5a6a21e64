/*
 * Paints a message box whose height follows from its wrapped text, and runs either a notice's
 * buttons or a question's. The constructor wraps message and link once, and paint() draws those
 * stored lines. setConfirmationMode() changes the set of buttons through setupButtons(), which
 * also places them. Clicks lead to close(), visitLink() or answer(); answer() reports the result
 * first, then closes if the dialog still exists.
 */
#include "Displays/ModernMessageDialog.h"

#include "Displays/TextFit.h"
#include "Support/WebLinks.h"

namespace fendracor
{
namespace
{

constexpr int dialogWidth = 480, titleHeight = 60, lineHeight = 20, margin = 20, textLeft = 50;
constexpr int minLines = 3, maxLines = 11, heightWithoutLines = 180, linkGap = 10, linkHeight = 40;
constexpr int linkRows = 3;
constexpr float messageFontHeight = 14.0f, linkFontHeight = 12.0f;
constexpr int buttonHeight = 30, closeWidth = 80, linkWidth = 100, answerWidth = 90;
constexpr float cornerSize = 12.0f;

const juce::Colour backgroundColour { 0xff2a2a2a }, panelColour { 0xff3a3a3a }, textColour { 0xffe0e0e0 };
const juce::Colour buttonColour { 0xff4a4a4a }, buttonOnColour { 0xff5a5a5a };
const juce::Colour accentColour { 0xff4a9eff }, dangerColour { 0xffe74c3c }, warningColour { 0xffffa500 };
const juce::Colour successColour { 0xff2ecc71 };

struct Icon
{
    juce::Colour colour;
    juce::String glyph;
};

// The tests run from the gravest to the mildest and the first match wins, so "Update Failed" gets
// the red icon, not the orange one. Matching is case-sensitive, and a title with none of the words
// gets the blue "i".
Icon iconFor (const juce::String& title)
{
    const auto mentions = [&] (auto... words) { return (title.contains (words) || ...); };

    if (mentions ("Delete", "Failed", "Error"))
        return { dangerColour, "!" };

    if (mentions ("Update", "Important"))
        return { warningColour, "!" };

    if (mentions ("Saved", "Success"))
        return { successColour, u8"✓" };

    return { accentColour, "i" };
}

void drawTitleBand (juce::Graphics& g, const juce::String& title, int width)
{
    const juce::Rectangle band (width, titleHeight);
    g.setColour (panelColour);
    g.fillRoundedRectangle (band.toFloat(), cornerSize);
    // Squares off the lower half, so that only the band's top corners stay round.
    g.fillRect (band.withTrimmedTop (titleHeight / 2));

    const auto icon = iconFor (title);
    const juce::Rectangle circle (margin, margin, 20, 20);
    g.setColour (icon.colour);
    g.fillEllipse (circle.toFloat());
    g.setColour (juce::Colours::white);
    g.setFont (juce::FontOptions (12.0f, juce::Font::bold));
    g.drawText (icon.glyph, circle, juce::Justification::centred);

    g.setColour (textColour);
    g.setFont (juce::FontOptions (18.0f, juce::Font::bold));
    g.drawText (title, band.reduced (textLeft, 0), juce::Justification::centredLeft);
}

void setColours (juce::TextButton& button, juce::Colour off, juce::Colour on, juce::Colour text)
{
    button.setColour (juce::TextButton::buttonColourId, off);
    button.setColour (juce::TextButton::buttonOnColourId, on);
    button.setColour (juce::TextButton::textColourOffId, text);
    button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
}

void makeGrey (juce::TextButton& button)
{
    setColours (button, buttonColour, buttonOnColour, textColour);
}

void makeColoured (juce::TextButton& button, juce::Colour colour)
{
    setColours (button, colour, colour.brighter (0.2f), juce::Colours::white);
}

/** Leaves out the punctuation of the sentence around an address, but keeps a bracket that the address opened. */
juce::String withoutTrailingPunctuation (juce::String address)
{
    // The address is read as it stands after each cut: "page)." loses its full stop and then its
    // bracket, while "page(1)" keeps the bracket because an opening one is present.
    const auto isUnbalanced = [&] (juce::juce_wchar closing, const char* opening)
    { return address.getLastCharacter() == closing && address.indexOf (opening) < 0; };

    while (address.isNotEmpty()
           && (juce::String (".,;:!?'\"").containsChar (address.getLastCharacter()) || isUnbalanced (')', "(")
               || isUnbalanced (']', "[")))
        address = address.dropLastCharacters (1);

    return address;
}

/** The first http or https address in a text, up to the next white space. */
juce::String findWebAddress (const juce::String& text)
{
    // Starting at "http", in capitals or not, cuts off what is glued to the front of the address,
    // such as an opening bracket. The first word that then passes isWebAddress() wins.
    for (const auto& word : juce::StringArray::fromTokens (text, false))
        if (const auto address = withoutTrailingPunctuation (word.fromFirstOccurrenceOf ("http", true, true));
            isWebAddress (address))
            return address;

    return {};
}

/** Draws the lines one under the other, as many as there are rows; the last row takes the rest, cut short. */
void drawRows (juce::Graphics& g, const juce::StringArray& lines, juce::Rectangle<int> row, int rows)
{
    for (int i = 0; i < std::min (rows, lines.size()); ++i)
    {
        const auto isLastRow = i == rows - 1 && lines.size() > rows;
        const auto text =
            isLastRow ? juce::StringArray (lines.begin() + i, lines.size() - i).joinIntoString (" ") : lines[i];
        g.drawText (text, row, juce::Justification::topLeft);
        row.translate (0, row.getHeight());
    }
}

/** The width that the message and the link have beside the icon. */
float textWidth()
{
    // 480 - 50 - 20 = 410 px, taken from the constants because the text is wrapped before the
    // dialog has a size.
    return (float) (dialogWidth - textLeft - margin);
}

/** Each line of the message as drawn: a line that is too long for the box goes on in the next. */
juce::StringArray wrapMessage (const juce::String& message)
{
    // The font has to match the one that paint() sets for these rows, or a line could outgrow the
    // width it was wrapped to.
    return wrapToWidth (message, juce::FontOptions (messageFontHeight), textWidth());
}

/** The link's lines, which share its box of a few lines. */
juce::StringArray wrapLink (const juce::String& link)
{
    // Line breaks in the link become spaces first, so that short lines can share a row.
    return wrapToWidth (juce::StringArray::fromLines (link).joinIntoString (" "), juce::FontOptions (linkFontHeight),
                        textWidth());
}

} // namespace

ModernMessageDialog::ModernMessageDialog (const juce::String& titleText, const juce::String& message,
                                          const juce::String& linkText)
    : messageLines (wrapMessage (message)), link (linkText), linkLines (wrapLink (linkText))
{
    // A line that wraps counts as the lines that it takes, so that the box grows to hold the whole message.
    const auto numLines = messageLines.size() + std::max (juce::StringArray::fromLines (link).size(), linkLines.size());

    setTitle (titleText);
    setDescription (message);
    // Two message lines and one link line make 3, so the height is 180 + 20 * 3 = 240 px; 15 lines
    // are held at 11, which gives the largest height, 400 px.
    setSize (dialogWidth, heightWithoutLines + lineHeight * std::clamp (numLines, minLines, maxLines));
    setAlwaysOnTop (true);
    setOpaque (true);

    closeButton.onClick = [this] { close(); };
    linkButton.onClick = [this] { visitLink(); };
    confirmButton.onClick = [this] { answer (true); };
    cancelButton.onClick = [this] { answer (false); };
    setupButtons();
}

void ModernMessageDialog::setConfirmationMode (const juce::String& confirmText, const juce::String& cancelText)
{
    confirmationMode = true;
    confirmButton.setButtonText (confirmText.isEmpty() ? "OK" : confirmText);
    cancelButton.setButtonText (cancelText.isEmpty() ? "Cancel" : cancelText);
    setupButtons();
}

void ModernMessageDialog::setupButtons()
{
    // This detaches the buttons without deleting them, as they are members. Without it, the
    // notice's buttons would stay visible beside the two answers after a change of mode.
    removeAllChildren();

    if (confirmationMode)
    {
        makeColoured (confirmButton, confirmButton.getButtonText().contains ("Delete") ? dangerColour : accentColour);
        makeGrey (cancelButton);
        addAndMakeVisible (confirmButton);
        addAndMakeVisible (cancelButton);
    }
    else
    {
        makeGrey (closeButton);
        makeColoured (linkButton, accentColour);
        addAndMakeVisible (closeButton);

        if (link.contains ("http"))
            addAndMakeVisible (linkButton);
    }

    // A change of mode leaves the size as it is, so no resize would come to place the newly added
    // buttons.
    resized();
}

void ModernMessageDialog::resized()
{
    // At 480 by 240 px the row spans x 20 to 460 at y 190. Buttons are cut from its right end in
    // turn, so the cancel button takes 370 to 460 and the confirm button 280 to 370.
    juce::Rectangle row (margin, getHeight() - margin - buttonHeight, std::max (0, getWidth() - 2 * margin),
                         buttonHeight);

    if (confirmationMode)
    {
        cancelButton.setBounds (row.removeFromRight (answerWidth));
        confirmButton.setBounds (row.removeFromRight (answerWidth));
    }
    else
    {
        closeButton.setBounds (row.removeFromRight (closeWidth));
        linkButton.setBounds (row.removeFromRight (linkWidth));
    }
}

void ModernMessageDialog::paint (juce::Graphics& g)
{
    // An opaque window has to paint the corners outside its outline too.
    g.fillAll (juce::Colours::black);

    g.setColour (backgroundColour);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), cornerSize);
    g.setColour (buttonColour);
    g.drawRoundedRectangle (getLocalBounds().toFloat(), cornerSize, 1.0f);

    drawTitleBand (g, getTitle(), getWidth());

    // A message longer than the largest box ends in an ellipsis above its link and the buttons, not under them.
    const auto linkSpace = linkLines.isEmpty() ? 0 : linkGap + linkHeight;
    // At the full height of 400 px with a link, the message ends at 400 - 20 - 30 - 10 - 50 = 290,
    // which leaves (290 - 60 - 10) / 20 = 11 rows; without a link there is room for 13.
    const auto messageBottom = getHeight() - margin - buttonHeight - margin / 2 - linkSpace;
    const auto messageRows = std::max (1, (messageBottom - titleHeight - 10) / lineHeight);

    juce::Rectangle row (textLeft, titleHeight + 10, std::max (0, getWidth() - textLeft - margin), lineHeight);
    g.setColour (textColour);
    g.setFont (juce::FontOptions (messageFontHeight));
    drawRows (g, messageLines, row, messageRows);

    g.setColour (textColour.withAlpha (0.8f));
    g.setFont (juce::FontOptions (linkFontHeight));
    // The link follows the last message row in use, and its 40 px are split into three rows of 13.
    const auto linkRow = row.withY (row.getY() + lineHeight * std::min (messageRows, messageLines.size()) + linkGap)
                             .withHeight (linkHeight / linkRows);
    drawRows (g, linkLines, linkRow, linkRows);
}

void ModernMessageDialog::mouseDown (const juce::MouseEvent& event)
{
    // Decided once, at the press: a drag that began in the title band goes on when the pointer
    // leaves it, and one that began below it never moves the dialog.
    isHeldByTitle = event.y < titleHeight;
    dragger.startDraggingComponent (this, event);
}

void ModernMessageDialog::mouseDrag (const juce::MouseEvent& event)
{
    if (isHeldByTitle)
        dragger.dragComponent (this, event, nullptr);
}

void ModernMessageDialog::visitLink() const
{
    if (! openWebAddress (findWebAddress (link)))
        juce::Logger::writeToLog ("ModernMessageDialog: could not open the link: " + link);
}

// Either callback may delete the dialog, and itself with it, so both are called through copies.

void ModernMessageDialog::answer (bool confirmed)
{
    // The copied callback outlives the dialog, but members do not. If onResult deleted the dialog,
    // this pointer turns null and close(), which reads onClose, must not run.
    const SafePointer self (this);

    if (const auto callback = onResult)
        callback (confirmed);

    if (self != nullptr)
        close();
}

void ModernMessageDialog::close()
{
    if (const auto callback = onClose)
        callback();
}

} // namespace fendracor
