#include "Editor/OpenEditor.h"

#include <thread>

// The preset bar after the host has chosen a program from its own list.

namespace fendracor
{
namespace
{

constexpr int kickDrum = 10;

struct ProgramInForce : testing::Test
{
    juce::String shownIn (const PluginEditor& editor) const { return editor.presetBar.presetComboBox.getText(); }

    PluginProcessor processor;
};

TEST_F (ProgramInForce, TheOpenWindowNamesTheProgramThatTheHostChose)
{
    const OpenEditor editor (processor);
    ASSERT_TRUE (pumpUntil ([&] { return editor->presetActions != nullptr; }));
    ASSERT_EQ (shownIn (*editor), "Current: Default");

    // From the message thread, as a host's window does, and from a host's thread of its own.
    processor.setCurrentProgram (kickDrum);
    EXPECT_TRUE (pumpUntil ([&] { return shownIn (*editor) == "Current: Kick Drum"; })) << shownIn (*editor);

    std::thread ([&] { processor.setCurrentProgram (kickDrum + 1); }).join();
    EXPECT_TRUE (pumpUntil ([&] { return shownIn (*editor) == "Current: Kick-Jazz"; })) << shownIn (*editor);
    EXPECT_EQ (editor->presetActions->inForce.getName(), "Kick-Jazz");
}

TEST_F (ProgramInForce, AWindowOpenedLaterNamesItToo)
{
    processor.setCurrentProgram (kickDrum);
    pumpMessages (50);

    const OpenEditor editor (processor);
    EXPECT_TRUE (pumpUntil ([&] { return shownIn (*editor) == "Current: Kick Drum"; })) << shownIn (*editor);
}

} // namespace
} // namespace fendracor
