// JUCE's own way to reach the X display that its windows live on; first, before any other header pulls JUCE in.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "Editor/Parts/XErrorShield.h"

namespace fendracor
{
namespace
{

std::atomic<int> numDropped { 0 };

#if JUCE_LINUX || JUCE_BSD
std::atomic<::Display*> shieldedDisplay { nullptr };
XErrorHandler handlerBefore = nullptr;

int handleError (::Display* display, XErrorEvent* event)
{
    if (display != nullptr && display == shieldedDisplay.load())
    {
        // Xlib holds the display here, so nothing but the log may be done; and rare as they are, each is told.
        ++numDropped;
        juce::Logger::writeToLog ("XErrorShield - dropped an X error of the plug-in's own display: error "
                                  + juce::String ((int) event->error_code) + ", request "
                                  + juce::String ((int) event->request_code));
        return 0;
    }

    return handlerBefore != nullptr ? handlerBefore (display, event) : 0;
}

/** Lives as long as JUCE's connection: it is made after it, so JUCE deletes it first at shut-down. */
class Shield : public juce::DeletedAtShutdown
{
public:
    explicit Shield (::Display* display)
    {
        shield = this;
        shieldedDisplay = display;
        handlerBefore = juce::X11Symbols::getInstance()->xSetErrorHandler (handleError);
    }

    ~Shield() override
    {
        auto& x = *juce::X11Symbols::getInstance();
        shieldedDisplay = nullptr;

        // A handler that someone set over ours may call ours in turn, which then passes everything on.
        if (const auto current = x.xSetErrorHandler (handlerBefore); current != handleError)
            x.xSetErrorHandler (current);

        shield = nullptr;
    }

    static inline Shield* shield = nullptr;
};
#endif

} // namespace

void shieldHostFromOurXErrors()
{
#if JUCE_LINUX || JUCE_BSD
    if (Shield::shield != nullptr)
        return;

    if (auto* display = juce::XWindowSystem::getInstance()->getDisplay())
        new Shield (display); // Owned by JUCE's list of what it deletes at shut-down
#endif
}

int countXErrorsDropped()
{
    return numDropped.load();
}

} // namespace fendracor
