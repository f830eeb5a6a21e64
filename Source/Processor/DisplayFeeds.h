#pragma once

#include <span>

// What the processor knows of the window. The displays and the editor implement these.

namespace fendracor
{

/** A run of consecutive samples, oldest first: one block's worth, valid only during the call. */
using Samples = std::span<const float>;

/** The scrolling waveform. */
class WaveformFeed
{
public:
    virtual ~WaveformFeed() = default;

    // Audio thread, once per block and in this order. None of these may wait, allocate or post a message.
    // A block that the host bypasses brings only the input and the output. One too long to process brings its
    // input in pieces, and nothing after clampDisplaySettings.
    virtual void pushInputSample (Samples inputPeaks) = 0;
    virtual void setPlaying (bool hostIsPlaying) = 0; ///< Also called, with false, by the thread that prepares.
    virtual int clampDisplaySettings() = 0;
    virtual void pushOutputSample (Samples output) = 0;
    virtual void pushFaderGain (Samples gains) = 0;
    virtual void pushSidechainSample (Samples key) = 0;

    /** Any thread; only raises a flag. */
    virtual void markDirty() = 0;

    // Message thread.
    virtual void refreshDisplaySize() = 0;
    virtual void setFaderOpacity (float opacity) = 0;
};

/** A spectrum analyser. Audio thread, once per block and in this order; none of these may wait or allocate. */
class AnalyserFeed
{
public:
    virtual ~AnalyserFeed() = default;

    virtual void setSampleRate (double sampleRate) = 0;
    virtual void pushInputSample (Samples input) = 0;
    virtual void pushOutputSample (Samples output) = 0;
};

/** The open editor. Message thread. */
class EditorLink
{
public:
    virtual ~EditorLink() = default;

    virtual void updateBypassButtonState (bool on) = 0;
    virtual void syncDetectionSwitch() = 0;

    /** The processor's presetInForceName has changed. */
    virtual void presetInForceChanged() = 0;
};

} // namespace fendracor
