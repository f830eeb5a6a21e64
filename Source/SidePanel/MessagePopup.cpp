/*
 * Shows a message, with an optional detail text, in one modal window at a time. Every way to close
 * it, from the title bar, the Escape key or a button, ends in the same close(), which hides the
 * window and sets it aside. The asynchronous update deletes it later, once the event that closed
 * it has returned.
 */
#include "SidePanel/MessagePopup.h"

#include "SidePanel/PanelStyle.h"
#include "SidePanel/SitePages.h"

namespace fendracor
{
namespace
{

constexpr int popupWidth = 440, heightWithoutDetail = 130, heightWithDetail = 220;

void styleLabel (juce::Label& label, const juce::String& text, juce::FontOptions font, juce::uint32 colour)
{
    label.setText (text, juce::dontSendNotification);
    PanelStyle::setLabelStyle (label, font, juce::Colour (colour), juce::Justification::centred);
}

} // namespace

class MessagePopup::Window : public juce::DialogWindow
{
public:
    Window (const juce::String& title, std::function<void()> closeRequested)
        : DialogWindow (title, juce::Colour (0xff0a0a2a), true, true), onCloseRequested (std::move (closeRequested))
    {
    }

    void closeButtonPressed() override { onCloseRequested(); }

    bool escapeKeyPressed() override
    {
        // The callback only sets this window aside, so the object still exists when the function
        // returns.
        onCloseRequested();
        return true;
    }

private:
    std::function<void()> onCloseRequested;
};

class MessagePopup::Content : public juce::Component
{
public:
    Content (const juce::String& message, const juce::String& detail, const std::function<void()>& close)
    {
        const auto hasDetail = detail.isNotEmpty();

        messageLabel.setName ("message");
        styleLabel (messageLabel, message, juce::FontOptions (16.0f, juce::Font::bold), 0xff90ee90);
        messageLabel.setBounds (20, 20, 400, 40);
        addAndMakeVisible (messageLabel);

        PanelStyle::setPushButtonColour (closeButton, juce::Colour (0xff8b0000));
        closeButton.setBounds (400, 10, 30, 30);
        closeButton.onClick = close;
        addAndMakeVisible (closeButton);

        PanelStyle::setPushButtonColour (okButton, juce::Colour (0xff006400));
        okButton.onClick = close;
        addAndMakeVisible (okButton);

        if (hasDetail)
        {
            detailLabel.setName ("detail");
            styleLabel (detailLabel, detail, juce::FontOptions (12.0f), 0xff98fb98);
            detailLabel.setBounds (20, 70, 400, 80);
            addAndMakeVisible (detailLabel);
        }

        // A link to a forum that has no address would do nothing, so it is offered only with one.
        if (hasDetail && SitePages::page (SitePages::noticeForumPath).isNotEmpty())
        {
            // The forum link and OK side by side, centred.
            PanelStyle::setPushButtonColour (forumButton, juce::Colour (0xff00008b));
            forumButton.setBounds (115, 170, 120, 30);
            // The callback is captured by value because the parameter refers to a temporary that
            // show() makes for the constructor call. A reference would dangle by the time of the
            // click.
            forumButton.onClick = [close]
            {
                SitePages::open (SitePages::noticeForumPath);
                close();
            };
            addAndMakeVisible (forumButton);
            okButton.setBounds (245, 170, 80, 30);
        }
        else
        {
            // Both layouts leave 20 pixels under the button: 170 + 30 of 220 with a detail, 80 +
            // 30 of 130 without.
            okButton.setBounds (170, hasDetail ? 170 : 80, 80, 30);
        }

        setSize (popupWidth, hasDetail ? heightWithDetail : heightWithoutDetail);
    }

private:
    juce::Label messageLabel, detailLabel;
    juce::TextButton closeButton { "X" }, okButton { "OK" }, forumButton { "Visit Forum" };
};

MessagePopup::MessagePopup() = default;

juce::DocumentWindow* MessagePopup::getWindow() const
{
    return window.get();
}

MessagePopup::~MessagePopup()
{
    // No update may arrive once the members are gone. The windows, open or set aside, are deleted
    // with them, and onClosed is not called.
    cancelPendingUpdate();

    if (window != nullptr)
        window->exitModalState (0);
}

void MessagePopup::show (const juce::String& title, const juce::String& message, const juce::String& detail)
{
    // A popup that is still open is closed first, which also calls onClosed for it.
    close();

    const auto requestClose = [this] { close(); };
    window = std::make_unique<Window> (title, requestClose);

    auto content = std::make_unique<Content> (message, detail, requestClose);
    // The height is read before release() empties the pointer. From then on the window owns the
    // content and deletes it.
    const auto height = content->getHeight();
    window->setContentOwned (content.release(), true);
    window->setResizable (false, false);
    window->setUsingNativeTitleBar (true);
    window->centreWithSize (popupWidth, height);
    window->setAlwaysOnTop (true);
    window->setVisible (true);
    // This returns at once instead of waiting for an answer. The window is not deleted when its
    // modal state ends, so the unique_ptr stays its only owner.
    window->enterModalState (true);
}

void MessagePopup::handleAsyncUpdate()
{
    // Several closes may share one update, so the whole list is cleared.
    closedWindows.clear();
}

bool MessagePopup::close()
{
    // A second request for the same window ends here, so onClosed runs once for each popup closed.
    if (window == nullptr)
        return false;

    // The click that asked for this may still be running inside the window.
    window->exitModalState (0);
    window->setVisible (false);
    closedWindows.push_back (std::move (window));
    triggerAsyncUpdate();

    // This comes last, when the window pointer is already empty, so the callback finds no open
    // popup and may show a new one.
    juce::NullCheckedInvocation::invoke (onClosed);
    return true;
}

} // namespace fendracor
