/*
 * Drives message dialogs from the outside, reading their bounds, a pixel of their picture and
 * their buttons, which are found by caption and clicked. Callbacks write to a string or fail the
 * test, so a wrong order and a call too many both show. Some tests go on with one dialog after a
 * click or a change of mode, so each step there starts from the state the last one left.
 */
#include "Displays/ModernMessageDialog.h"
#include "Harness/Gestures.h"
#include "Harness/Harness.h"

namespace fendracor
{
namespace
{

constexpr juce::uint32 red = 0xffe74c3c, amber = 0xffffa500, green = 0xff2ecc71, blue = 0xff4a9eff;

// Trimming the last break makes 3 give three lines, without an empty fourth, and 0 give an empty
// string.
juce::String lines (int count)
{
    return juce::String::repeatedString ("Line\r\n", count).trimEnd();
}

/** Each button's caption and left edge. */
juce::String describeButtons (const ModernMessageDialog& dialog)
{
    juce::StringArray buttons;

    // The buttons come in the order of the search, not of their places: Close at 380 is listed
    // before Visit Link at 280.
    for (const auto* button : descendantsOf<juce::Button> (dialog))
        buttons.add (button->getButtonText() + " " + juce::String (button->getX()));

    return buttons.joinIntoString (", ");
}

TEST (MessageDialog, GrowsWithTheLinesOfMessageAndLink)
{
    // Three lines fit the least height of 240 and each further line adds 20: 3 and 2 make five
    // lines, so 240 + 2 * 20 = 280. Twelve would need 420 and are held at 400.
    for (const auto& [messageLines, linkLines, height] :
         { std::tuple { 0, 0, 240 }, { 3, 0, 240 }, { 4, 0, 260 }, { 3, 2, 280 }, { 10, 2, 400 }, { 500, 0, 400 } })
        EXPECT_EQ (ModernMessageDialog ("Notice", lines (messageLines), lines (linkLines)).getBounds(),
                   juce::Rectangle (480, height));
}

TEST (MessageDialog, TheTitleChoosesTheIcon)
{
    // Error and Update each win over Saved. Case counts, so the lower-case error in the last title
    // leaves the icon blue.
    for (const auto& [title, colour] : { std::pair { "Save Failed", red },
                                         { "Saved with Error", red },
                                         { "Update Saved", amber },
                                         { "Preset Saved", green },
                                         { "Notice of an error", blue } })
    {
        ModernMessageDialog dialog (title, {}, {});
        EXPECT_EQ (pictureOf (dialog).getPixelAt (22, 30).getARGB(), colour) << title;
    }
}

TEST (MessageDialog, ShowsTheButtonsOfItsMode)
{
    EXPECT_EQ (describeButtons ({ "Notice", "Text", "See the forum" }), "Close 380");

    ModernMessageDialog dialog ("Notice", "Text", "https://example.org");
    const auto colourOf = [&] (const char* caption)
    { return buttonNamed (dialog, caption).findColour (juce::TextButton::buttonColourId).getARGB(); };
    EXPECT_EQ (describeButtons (dialog), "Close 380, Visit Link 280");

    // Empty captions fall back to OK and Cancel, and the two answers replace both Close and Visit
    // Link.
    dialog.setConfirmationMode ({}, {});
    EXPECT_EQ (describeButtons (dialog), "OK 280, Cancel 370");
    EXPECT_EQ (colourOf ("OK"), blue);

    dialog.setConfirmationMode ("Delete preset", "Keep");
    EXPECT_EQ (describeButtons (dialog), "Delete preset 280, Keep 370");
    EXPECT_EQ (colourOf ("Delete preset"), red);
}

TEST (MessageDialog, ReportsTheAnswerBeforeItCloses)
{
    ModernMessageDialog dialog ("Notice", "Text", {});
    std::string calls;
    dialog.onResult = [&] (bool confirmed) { calls += confirmed ? "yes " : "no "; };
    dialog.onClose = [&] { calls += "close "; };

    // Close reports no answer, while OK and Cancel answer first and close second. This onClose
    // leaves the dialog alive, so it can be clicked again.
    click (buttonNamed (dialog, "Close"));
    dialog.setConfirmationMode ({}, {});
    click (buttonNamed (dialog, "OK"));
    click (buttonNamed (dialog, "Cancel"));

    EXPECT_EQ (calls, "close yes close no close ");
}

TEST (MessageDialog, MayBeDeletedByItsAnswer)
{
    auto dialog = std::make_unique<ModernMessageDialog> ("Question", "Text", "");
    dialog->setConfirmationMode ({}, {});
    // The answer destroys the dialog in the middle of its own click, so the dialog must touch none
    // of its members once onResult returns, not even to call onClose.
    dialog->onResult = [&] (bool) { dialog.reset(); };
    dialog->onClose = [] { ADD_FAILURE() << "closed after it was deleted"; };

    click (buttonNamed (*dialog, "OK"));
    EXPECT_EQ (dialog, nullptr);
}

TEST (MessageDialog, VisitsOnlyTheWebAddressInsideTheLinkText)
{
    for (const auto& [link, address] :
         { std::pair { "Visit our forum for more information:\nhttps://example.org/a?b=1",
                       "https://example.org/a?b=1" },
           { "About http, see:http://example.org first", "http://example.org" },
           { "(More at \"https://example.org/news\".)", "https://example.org/news" },
           { "See https://example.org/Gate_(audio), or ask.", "https://example.org/Gate_%28audio%29" },
           { "file:///etc/httpd.conf", "" },
           { "httpx://example.org", "" },
           { "https://", "" } })
    {
        BrowserRecorder browser;
        LogCapture log;
        ModernMessageDialog dialog ("Notice", "Text", link);
        dialog.onClose = [] { ADD_FAILURE() << "a visit leaves the dialog open"; };

        click (buttonNamed (dialog, "Visit Link"));
        EXPECT_EQ (browser.opened.joinIntoString (" "), address);
        EXPECT_EQ (log.contains ("could not open the link"), browser.opened.isEmpty());
    }
}

TEST (MessageDialog, IsDraggedByItsTitleBandOnly)
{
    ModernMessageDialog dialog ("Notice", "Text", {});

    // The band ends above y = 60. The first drag moves the dialog to (-30, -20); the second starts
    // just below the band, and the unchanged position shows that it moved nothing.
    for (const auto y : { 59.0f, 60.0f })
    {
        dialog.mouseDown (mouseEventAt (dialog, { 100.0f, y }, { 100.0f, y }));
        dialog.mouseDrag (mouseEventAt (dialog, { 70.0f, y - 20.0f }, { 100.0f, y }));
        EXPECT_EQ (dialog.getPosition(), juce::Point (-30, -20));
    }
}

} // namespace
} // namespace fendracor
