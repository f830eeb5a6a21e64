#include "Editor/OpenEditor.h"
#include "Harness/Gestures.h"
#include "Harness/Harness.h"
#include "Host/OwnHost.h"
#include "Host/ScreenPointer.h"
#include "Support/ParameterIDs.h"

// What the built bundle calls back into its host, heard by a host side of the tests' own through VST3. A host may hold
// a lock across its own call, so a call back from inside it can hang the host for good.

namespace fendracor::host
{
namespace
{

constexpr int drumGate = 4; // Threshold -15 dB, 0.75 of its range

juce::String namesOf (const std::vector<OwnHost::Callback>& callbacks)
{
    juce::StringArray names;

    for (const auto& callback : callbacks)
        names.add (callback.name + " in " + callback.insideOf);

    return names.joinIntoString (", ");
}

struct Path
{
    const char* name;
    OwnHost::RunLoop runLoop;
    bool opensWindow, closesItAgain;
};

void PrintTo (const Path& path, std::ostream* stream)
{
    *stream << path.name;
}

struct ProgramFromTheHostsList : testing::TestWithParam<Path>
{
};

TEST_P (ProgramFromTheHostsList, CallsNothingBackWhileTheHostChoosesItAndTellsTheHostAfter)
{
    const auto& path = GetParam();
    OwnHost host (path.runLoop);

    if (path.opensWindow)
    {
        host.openWindow();
        host.pump (300);
    }

    if (path.closesItAgain)
        host.closeWindow();

    ASSERT_EQ (host.numPrograms(), 26);
    host.pump (100);
    host.forgetCallbacks();

    host.chooseProgram (drumGate);

    EXPECT_EQ (namesOf (host.callbacksInsideHostCalls()), "");
    EXPECT_TRUE (
        host.pumpUntil ([&] { return juce::approximatelyEqual (host.savedValueOf (ParamID::threshold), -15.0); }))
        << host.savedValueOf (ParamID::threshold);

    // While the plug-in runs on the host's run loop, its message thread is the host's: the host hears the new values
    // there, after its own call. Without that loop, it hears them from the audio processing, as JUCE's wrapper
    // passes on changes made off the message thread.
    if ((path.opensWindow && ! path.closesItAgain) || path.runLoop == OwnHost::RunLoop::fromTheStart)
    {
        EXPECT_TRUE (host.pumpUntil ([&] { return std::abs (host.hostValueOf (ParamID::threshold) - 0.75) < 1.0e-4; }))
            << host.hostValueOf (ParamID::threshold);

        for (const auto& callback : host.callbacks())
            EXPECT_TRUE (callback.onHostThread) << callback.name;
    }
}

INSTANTIATE_TEST_SUITE_P (Paths, ProgramFromTheHostsList,
                          testing::Values (Path { "NoRunLoop", OwnHost::RunLoop::withWindowOnly, false, false },
                                           Path { "RunLoopFromTheStart", OwnHost::RunLoop::fromTheStart, false, false },
                                           Path { "WindowOpen", OwnHost::RunLoop::withWindowOnly, true, false },
                                           Path { "WindowOpenedAndClosed", OwnHost::RunLoop::withWindowOnly, true,
                                                  true }),
                          [] (const auto& test) { return std::string (test.param.name); });

/** Where the controls lie in the bundle's window: where they lie in a window of the same code at the same size. */
struct Places
{
    Places()
    {
        PluginProcessor processor;
        const OpenEditor editor (processor);
        const auto centreOf = [&] (juce::Component& control)
        { return editor->getLocalArea (&control, control.getLocalBounds()).getCentre(); };

        basicButton = centreOf (buttonNamed (*editor, "BASIC"));
        thresholdKnob = centreOf (editor->knobRow.getKnob (KnobRow::threshold));
    }

    juce::Point<int> basicButton, thresholdKnob;
};

void clickAt (OwnHost& host, juce::Point<int> position)
{
    movePointerTo (position);
    host.pump (100);
    pressPointer();
    host.pump (50);
    releasePointer();
    host.pump (200);
}

int countOf (const std::vector<OwnHost::Callback>& callbacks, const juce::String& name, juce::uint32 parameter)
{
    return (int) std::ranges::count_if (callbacks, [&] (const auto& callback)
                                        { return callback.name == name && callback.parameter == parameter; });
}

TEST (KnobGestureThroughTheHostOnItsOwn, AWindowClosedInTheMiddleOfADragEndsTheGestureOnce)
{
    const Places places;
    OwnHost host (OwnHost::RunLoop::withWindowOnly);
    host.openWindow();
    host.pump (500);

    const auto threshold = OwnHost::idOf (ParamID::threshold);
    const auto heard = [&] (const char* name) { return countOf (host.callbacks(), name, threshold); };
    const auto origin = host.getHostWindow()->getScreenPosition();
    const auto knob = origin + places.thresholdKnob;

    // The knobs take the mouse in the advanced mode, which a click on BASIC switches on once the window has set
    // itself up: the button then shows ADVANCED, lit in orange.
    const auto basic = origin + places.basicButton;
    const auto awayFromTheWindow = origin + juce::Point (1200, 300);
    const auto isAdvanced = [&]
    {
        for (int x = -24; x <= 24; x += 4)
            if (const auto colour = colourOnScreen (basic.translated (x, -6));
                colour.getHue() < 0.15f && colour.getSaturation() > 0.6f && colour.getBrightness() > 0.6f)
                return true;

        return false;
    };

    for (int tries = 0; tries < 10 && ! isAdvanced(); ++tries)
    {
        clickAt (host, basic);
        movePointerTo (awayFromTheWindow);
        std::ignore = host.pumpUntil (isAdvanced, 1000);
    }

    ASSERT_TRUE (isAdvanced());

    // The server's button must not stay down for the tests after this one, whatever happens here.
    const struct LetGo
    {
        ~LetGo() { releasePointer(); }
    } letGo;

    // From outside the window, where no hint shows that could cover the knob, and later than a double-click's second
    // press would come; the press as soon as the pointer is there, before the knob's own hint shows. A press that the
    // window missed is tried again.
    int beginsBefore = 0, endsBefore = 0;
    bool held = false;

    for (int tries = 0; tries < 5 && ! held; ++tries)
    {
        movePointerTo (awayFromTheWindow);
        host.pump (800);
        movePointerTo (knob);
        host.pump (100);
        beginsBefore = heard ("beginEdit");
        endsBefore = heard ("endEdit");
        pressPointer();
        held = host.pumpUntil ([&] { return heard ("beginEdit") > beginsBefore; }, 3000);

        if (! held)
            releasePointer();
    }

    ASSERT_TRUE (held) << namesOf (host.callbacks());

    for (int step = 1; step <= 6; ++step)
    {
        movePointerTo (knob - juce::Point (0, 5 * step));
        host.pump (30);
    }

    ASSERT_TRUE (host.pumpUntil ([&] { return heard ("performEdit") > 0; }));
    EXPECT_EQ (heard ("endEdit"), endsBefore) << "the knob is still held";

    host.closeWindow();
    host.pump (200);

    EXPECT_EQ (heard ("beginEdit"), beginsBefore + 1);
    EXPECT_EQ (heard ("endEdit"), endsBefore + 1);
}

} // namespace
} // namespace fendracor::host
