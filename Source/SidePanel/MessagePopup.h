#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace fendracor
{

/** The side panel's modal notice: a message, an optional detail with a link to the maker's notice forum (while the
    site has an address), and OK.
    Closing it, also from one of its own buttons, hides it at once and deletes it once that click is over.
    Message thread.
*/
class MessagePopup : private juce::AsyncUpdater
{
public:
    MessagePopup();
    ~MessagePopup() override;

    /** Replaces a popup that is showing. An empty detail leaves out the detail and the forum link, and so does a
        site without an address the link.
    */
    void show (const juce::String& title, const juce::String& message, const juce::String& detail);

    /** Does nothing, and returns false, if no popup is showing. */
    bool close();

    bool isShowing() const { return window != nullptr; }

    /** The window that is showing, or null. */
    juce::DocumentWindow* getWindow() const;

    /** Called after the popup has closed. */
    std::function<void()> onClosed;

private:
    class Window;
    class Content;

    void handleAsyncUpdate() override;

    std::unique_ptr<Window> window;
    std::vector<std::unique_ptr<Window>> closedWindows;

    JUCE_DECLARE_NON_COPYABLE (MessagePopup)
};

} // namespace fendracor
