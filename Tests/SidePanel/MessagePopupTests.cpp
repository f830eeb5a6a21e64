/*
 * Opens popups through MessagePopup and reads the resulting window back, both its layout and its
 * life from show to deletion. The first test turns the content into one line of text, so a moved,
 * missing or extra child fails a single comparison. The second counts top-level windows and close
 * callbacks while popups replace one another or are closed by a click. Both set the site address
 * in the shared settings, because the forum button depends on it.
 */
#include "Harness/Gestures.h"
#include "Harness/Harness.h"
#include "Settings/GlobalSettings.h"
#include "SidePanel/MessagePopup.h"

namespace fendracor
{
namespace
{

/** The height of the content, then each shown child by caption or name, with its bounds. */
juce::String describe (const MessagePopup& popup)
{
    const auto* content = dynamic_cast<juce::ResizableWindow&> (*popup.getWindow()).getContentComponent();
    juce::StringArray parts { juce::String (content->getHeight()) };

    for (const auto* child : content->getChildren())
    {
        // Hidden children are skipped, so a detail or forum button that exists but is not shown
        // does not appear in the text.
        if (! child->isVisible())
            continue;

        const auto* button = dynamic_cast<const juce::Button*> (child);
        parts.add ((button != nullptr ? button->getButtonText() : child->getName()) + " "
                   + child->getBounds().toString());
    }

    return parts.joinIntoString (", ");
}

TEST (MessagePopup, ShowsADetailWithADetailAndTheForumLinkOnlyWhereTheForumHasAnAddress)
{
    auto& site = GlobalSettings::getInstance().globalSiteAddress;
    MessagePopup popup;

    for (const auto* address : { "", "https://example.org" })
    {
        SCOPED_TRACE (address);
        site = address;
        popup.show ("Notice", "Hello", {});
        EXPECT_EQ (describe (popup), "130, message 20 20 400 40, X 400 10 30 30, OK 170 80 80 30");
    }

    site = "https://example.org";
    popup.show ("Manual", "Could not open manual page", "Please visit:\n");
    // The forum button ends at 115 + 120 = 235 and OK moves to 245, which leaves a gap of 10.
    // Without the forum button OK goes back to 170.
    EXPECT_EQ (describe (popup), "220, message 20 20 400 40, X 400 10 30 30, OK 245 170 80 30, "
                                 "detail 20 70 400 80, Visit Forum 115 170 120 30");

    site = {};
    popup.show ("Manual", "Could not open manual page", "No site address is set.");
    EXPECT_EQ (describe (popup), "220, message 20 20 400 40, X 400 10 30 30, OK 170 170 80 30, detail 20 70 400 80");
}

TEST (MessagePopup, OneAtATimeAndClosedByItsOwnButtons)
{
    const LogCapture log;
    MessagePopup popup;
    int closed = 0;
    popup.onClosed = [&] { ++closed; };

    // With nothing shown, close() returns false and must not call onClosed.
    EXPECT_FALSE (popup.close());
    EXPECT_EQ (closed, 0);

    popup.show ("First", "One", {});
    popup.show ("Second", "Two", "Detail");
    EXPECT_EQ (closed, 1) << "the first went before the second came";
    pumpMessages (50);
    EXPECT_EQ (juce::TopLevelWindow::getNumTopLevelWindows(), 1);

    GlobalSettings::getInstance().globalSiteAddress = "https://example.org";

    for (const auto* caption : { "OK", "X", "Visit Forum" })
    {
        const BrowserRecorder browser;
        popup.show ("Notice", "Text", "Detail");
        // The popup deletes a closed window soon after the click, maybe before the click has returned.
        const juce::Component::SafePointer<juce::DocumentWindow> window (popup.getWindow());
        ASSERT_TRUE (window->isCurrentlyModal());

        click (buttonNamed (*window, caption));
        EXPECT_FALSE (popup.isShowing()) << caption;
        // The safe pointer becomes null once the window is deleted, so the first half guards the
        // call to isVisible().
        EXPECT_TRUE (window == nullptr || ! window->isVisible()) << caption;
    }

    pumpMessages (50);
    EXPECT_EQ (juce::TopLevelWindow::getNumTopLevelWindows(), 0) << "closed windows are deleted after their click";
}

} // namespace
} // namespace fendracor
