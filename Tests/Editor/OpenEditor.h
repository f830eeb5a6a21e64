#pragma once

#include "Editor/PluginEditor.h"
#include "Harness/Harness.h"
#include "Processor/PluginProcessor.h"

namespace fendracor
{

/** A real editor on a real processor, opened as a host opens it and run until its first tick has set it up. */
class OpenEditor
{
public:
    explicit OpenEditor (PluginProcessor& processorToShow, bool waitForFirstTick = true)
        : processor (processorToShow), editor (dynamic_cast<PluginEditor*> (processor.createEditorIfNeeded()))
    {
        if (editor != nullptr && waitForFirstTick)
        {
            EXPECT_TRUE (pumpUntil ([this] { return editor->isInitialised; }));
        }
    }

    ~OpenEditor() { close(); }

    /** As the host does when the window closes. */
    void close()
    {
        if (editor != nullptr)
            processor.editorBeingDeleted (editor);

        delete std::exchange (editor, nullptr);
    }

    PluginEditor* operator->() const { return editor; }
    PluginEditor& operator*() const { return *editor; }
    PluginEditor* get() const { return editor; }

private:
    PluginProcessor& processor;
    PluginEditor* editor;
};

} // namespace fendracor
