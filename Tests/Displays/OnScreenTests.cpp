// GoogleTest's names would clash with the X headers' macros.
#include <gtest/gtest.h>

#include <map>

// JUCE's own way to reach the X display that its windows live on; before any other header pulls JUCE in.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "Displays/OnScreen.h"
#include "Harness/Harness.h"

#if JUCE_LINUX || JUCE_BSD
namespace fendracor
{
namespace
{

/** Stands in for JUCE's call that asks X about a window, and counts the questions by window. */
class QuestionsToX
{
public:
    QuestionsToX() { realCall = std::exchange (symbols().xGetWindowAttributes, &countAndAsk); }
    ~QuestionsToX() { symbols().xGetWindowAttributes = realCall; }

    static int about (const juce::Component& window)
    {
        return asked[(::Window) (juce::pointer_sized_uint) window.getWindowHandle()];
    }

private:
    static juce::X11Symbols& symbols() { return *juce::X11Symbols::getInstance(); }

    static Status countAndAsk (::Display* display, ::Window window, XWindowAttributes* attributes)
    {
        ++asked[window];
        return realCall (display, window, attributes);
    }

    static inline std::map<::Window, int> asked;
    static inline juce::X11Symbols::XGetWindowAttributes realCall = nullptr;
};

struct Window : juce::Component
{
    explicit Window (int x)
    {
        setBounds (x, 40, 200, 100);
        addToDesktop (0);
        setVisible (true);
    }
};

TEST (OnScreen, EachOfTwoWindowsAskingInTurnAsksXAtMostOnceIn40Ms)
{
    const Window first (40), second (300);
    ASSERT_TRUE (pumpUntil ([&] { return isOnScreen (first) && isOnScreen (second); }, 5000));

    const QuestionsToX questions;
    const auto start = juce::Time::getMillisecondCounter();

    // As the displays of two instances' windows ask, each on its own timer, many times a second.
    while (juce::Time::getMillisecondCounter() - start < 400)
    {
        EXPECT_TRUE (isOnScreen (first));
        EXPECT_TRUE (isOnScreen (second));
    }

    const auto mostQuestions = (int) (juce::Time::getMillisecondCounter() - start) / 40 + 1;

    for (const auto* window : { &first, &second })
    {
        EXPECT_LE (QuestionsToX::about (*window), mostQuestions);
        EXPECT_GE (QuestionsToX::about (*window), 2) << "an answer lasts only a while";
    }
}

} // namespace
} // namespace fendracor
#endif
