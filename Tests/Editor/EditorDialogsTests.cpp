/*
 * Opens message and confirmation dialogs through EditorDialogs and checks which one is open, for
 * how long, and whether its callback runs. Requests and removals are carried out by the message
 * loop, so a dialog appears or goes only once messages are pumped. At most one dialog stands at a
 * time, and a newer request takes the place of the older.
 */
#include "Editor/Parts/EditorDialogs.h"
#include "Harness/AddressReuse.h"
#include "Harness/Gestures.h"
#include "Harness/Harness.h"

#include <thread>

namespace fendracor
{
namespace
{

TEST (EditorDialogs, ANewDialogReplacesTheOpenOneWithoutCallingIt)
{
    juce::Component owner;
    owner.setBounds (100, 100, 1000, 600);
    EditorDialogs dialogs (owner);
    std::vector<bool> answers;

    dialogs.showConfirmationDialogAsync ("Delete", "Sure?", "Delete", "Keep",
                                         [&] (bool yes) { answers.push_back (yes); });
    dialogs.showMessageDialogAsync ("Notice", "Second", "https://example.org");
    pumpMessages (50);

    auto* open = dialogs.getOpenDialog();
    ASSERT_NE (open, nullptr);
    EXPECT_TRUE (open->isOnDesktop());
    EXPECT_NO_THROW (buttonNamed (*open, "Visit Link"));
    // A replaced question gets no answer at all, not even false.
    EXPECT_TRUE (answers.empty());
    // The owner was never put on the desktop, so the one component counted is the new dialog.
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 1);

    click (buttonNamed (*open, "Close"));
    ASSERT_TRUE (pumpUntil ([&] { return dialogs.getOpenDialog() == nullptr; }));
}

TEST (EditorDialogs, AClosedDialogTakesNoNewerOneWithIt)
{
    juce::Component owner;
    EditorDialogs dialogs (owner);
    dialogs.showMessageDialogAsync ("Notice", "First", {});
    ASSERT_TRUE (pumpUntil ([&] { return dialogs.getOpenDialog() != nullptr; }));
    // Kept only as an address to compare with; the first dialog itself is gone by then.
    const auto* first = dialogs.getOpenDialog();

    // Two newer notices arrive while the click on Close is on its way: the second replaces the first, and the third
    // is made where the first was, all before the first's delayed removal comes.
    const AddressReuse reuse (sizeof (ModernMessageDialog));
    // triggerClick only posts the click, so both newer requests are made before it is handled.
    buttonNamed (*dialogs.getOpenDialog(), "Close").triggerClick();
    dialogs.showMessageDialogAsync ("Notice", "Second", {});
    dialogs.showMessageDialogAsync ("Notice", "Third", "https://example.org");
    pumpMessages (100);

    auto* open = dialogs.getOpenDialog();
    ASSERT_NE (open, nullptr);
    EXPECT_EQ (open, first) << "the third took the first's address";
    EXPECT_TRUE (open->isVisible());
    EXPECT_NO_THROW (buttonNamed (*open, "Visit Link")) << "the third";
}

TEST (EditorDialogs, AQuestionIsAnsweredOnce)
{
    juce::Component owner;
    EditorDialogs dialogs (owner);

    for (const auto& [caption, answer] : { std::pair { "Delete", true }, { "Keep", false } })
    {
        std::vector<bool> answers;
        dialogs.showConfirmationDialogAsync ("Delete", "Sure?", "Delete", "Keep",
                                             [&] (bool yes) { answers.push_back (yes); });
        ASSERT_TRUE (pumpUntil ([&] { return dialogs.getOpenDialog() != nullptr; }));

        click (buttonNamed (*dialogs.getOpenDialog(), caption));
        // Waits for the removal as well, so a second answer given while closing would show up in
        // the list.
        ASSERT_TRUE (pumpUntil ([&] { return dialogs.getOpenDialog() == nullptr; }));
        EXPECT_EQ (answers, std::vector { answer }) << caption;
    }
}

TEST (EditorDialogs, NothingOpensOnceTheOwnerCloses)
{
    juce::Component owner;
    auto dialogs = std::make_unique<EditorDialogs> (owner);

    dialogs->showMessageDialogAsync ("Notice", "Shown", {});
    pumpMessages (30);
    ASSERT_NE (dialogs->getOpenDialog(), nullptr);

    // One posted from another thread just before the editor goes.
    std::thread ([&] { dialogs->showMessageDialogAsync ("Notice", "Late", {}); }).join();
    // The join above guarantees that the late request was made first. Whatever it left in the
    // message queue is handled after its EditorDialogs is gone, and must open nothing.
    dialogs.reset();
    pumpMessages (50);

    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 0);
}

} // namespace
} // namespace fendracor
