/*
 * Holds the English texts of the window as three compile-time tables, joined into one Translation
 * at the end. Rows are found by slot, and this set covers hint and caption slots that the Chinese
 * tables leave out. English is also the language that an invalid index is turned into, so these
 * texts are what a user with an unusable language setting is given. Much of the wording describes
 * how the gate behaves and quotes its ranges, so a change to that behaviour calls for a change
 * here as well.
 */
#include "Settings/Languages/Translation.h"

namespace fendracor
{
namespace
{

constexpr SlotText<LabelSlot> labels[] {
    { LabelSlot::knee, u8"KNEE" },
    { LabelSlot::threshold, u8"THRESH" },
    { LabelSlot::range, u8"RANGE" },
    { LabelSlot::attack, u8"ATTACK" },
    { LabelSlot::accent, u8"ACCENT" },
    { LabelSlot::hysteresis, u8"HYST" },
    { LabelSlot::hold, u8"HOLD" },
    { LabelSlot::release, u8"RELEASE" },
    { LabelSlot::sCurve, u8"S-CURVE" },
    { LabelSlot::aGain, u8"A-GAIN" },
    { LabelSlot::ambience, u8"AMBIENCE" },
    { LabelSlot::inputGain, u8"INPUT" },
    { LabelSlot::outputGain, u8"OUTPUT" },
    { LabelSlot::detect, u8"DETECT" },
    { LabelSlot::outputMeter, u8"OUTPUT" },
    { LabelSlot::detectionName, u8"HOLD" },
    { LabelSlot::mini, u8"MINI" },
    { LabelSlot::reverseMode, u8"Reverse Mode" },
    { LabelSlot::credit, u8"Credit" },
    { LabelSlot::ownershipNotice,
      u8"Fendracor © 2026 QUENTARO LAB. All rights reserved.\n\n"
      u8"Its code, signal processing, interface, graphics, presets and texts are protected by copyright.\n\n"
      u8"You may use it under the terms of its license. Any other copying or distribution needs the permission of "
      u8"QUENTARO LAB." },
    { LabelSlot::hint, u8"HINT" },
    { LabelSlot::freeze, u8"FREEZE" },
    { LabelSlot::basic, u8"BASIC" },
    { LabelSlot::analyzer, u8"ANALYZER" },
    { LabelSlot::sidechain, u8"SIDECHAIN" },
    { LabelSlot::utility, u8"UTILITY" },
    { LabelSlot::reverse, u8"REVERSE" },
    { LabelSlot::bypass, u8"BYPASS" },
    { LabelSlot::advanced, u8"ADVANCED" },
    { LabelSlot::oversamplingTitle, u8"OVERSAMPLING" },
    { LabelSlot::ambienceTitle, u8"AMBIENCE" },
    { LabelSlot::focus, u8"FOCUS" },
    { LabelSlot::ambienceOff, u8"AMBIENCE OFF" },
    { LabelSlot::ambienceSmall, u8"AMBIENCE S" },
    { LabelSlot::ambienceMedium, u8"AMBIENCE M" },
    { LabelSlot::oversampleOff, u8"OVERSAMPLE 0X" },
    { LabelSlot::oversample2x, u8"OVERSAMPLE 2X" },
    { LabelSlot::oversample4x, u8"OVERSAMPLE 4X" },
    { LabelSlot::peakHoldTitle, u8"Peak Level on Hold(3000ms)" },
    { LabelSlot::signalTimeTitle, u8"Duration over Threshold" },
    { LabelSlot::detectorTitle, u8"Detection and Process Unit" },
    { LabelSlot::releaseName, u8"Release" },
    { LabelSlot::ambienceName, u8"Ambience" },
    { LabelSlot::linear, u8"Linear" },
    { LabelSlot::saturation, u8"Saturation" },
    { LabelSlot::overdrive, u8"Overdrive" },
    { LabelSlot::load, u8"Load" },
    { LabelSlot::save, u8"Save" },
    { LabelSlot::update, u8"Update" },
    { LabelSlot::deletePreset, u8"Delete" },
    { LabelSlot::undo, u8"UNDO" },
    { LabelSlot::defaultPreset, u8"DEFAULT" },
    { LabelSlot::slotA, u8"A" },
    { LabelSlot::slotB, u8"B" },
    { LabelSlot::selectPreset, u8"Select Preset..." },
    { LabelSlot::native, u8"Native" },
    { LabelSlot::manual, u8"Manual" },
    { LabelSlot::videoChannel, u8"YouTube" },
    { LabelSlot::forum, u8"Forum" },
    { LabelSlot::advancedOnly, u8"Advanced Only" },
};

// Layout is done with characters alone: \n\n leaves an empty line, a dash starts a point, and two
// spaces with an asterisk mark the sub-points of aGain. Some texts work only together. hold and
// hysteresis both say that at a Hold of 0 ms the level decides when the gate closes: with an
// opening level of -30 dB and the full 20 dB of hysteresis, that is at -50 dB. By the knee text, a
// threshold of -30 dB with a Knee of 6 dB detects at -36 dB. Edit such statements as a group, and
// in each language that repeats them.
constexpr SlotText<HintSlot> hints[] {
    { HintSlot::inputGain, u8"INPUT GAIN: Sets input signal headroom for Fendracor's dynamic engine.\n\n"
                           u8"Set this first: the threshold and every later stage see the level that it gives them.\n\n"
                           u8"How it works:\n"
                           u8"- Raises or lowers the input by up to 24 dB, ahead of the gate\n"
                           u8"- Scales the detected level too, also when a sidechain is the key\n"
                           u8"- More gain opens the gate sooner, just as a lower threshold would\n"
                           u8"- Stays active while the gate is bypassed, as Output Gain does\n\n"
                           u8"Fendracor's Fader System:\n"
                           u8"- The gate is a fader that moves between Range (closed) and 0 dB (open)\n"
                           u8"- A level above Threshold starts the Attack, which raises the fader\n"
                           u8"- Hold keeps it up for a time, then Release takes it back down to Range\n"
                           u8"- S-Curve shapes both moves, and Reverse swaps their direction\n"
                           u8"- The fader trace draws each move over the waveform, so you see what you hear" },
    { HintSlot::threshold, u8"THRESHOLD: Sets the reference point for gate activation.\n\n"
                           u8"What it does:\n"
                           u8"- Determines when the gate opens based on signal level\n"
                           u8"- When signal exceeds Threshold: Gate opens\n"
                           u8"- When signal below Threshold: Gate stays closed\n"
                           u8"- Controls the trigger point for gate operation" },
    { HintSlot::range, u8"RANGE: Controls how much the signal is reduced when the gate is closed.\n\n"
                       u8"What it does:\n"
                       u8"- Sets the lowest position of the fader, from 0 dB to -75 dB\n"
                       u8"- At 0 dB the gate reduces nothing, so turn it down to hear it work\n"
                       u8"- Around -12 dB softens spill and keeps the sound natural\n"
                       u8"- At -75 dB the gaps are all but silent" },
    { HintSlot::attack, u8"ATTACK: Controls how fast the gate opens when triggered.\n\n"
                        u8"What it does:\n"
                        u8"- Sets the time the fader takes from Range up to 0 dB (0.1 to 50 ms)\n"
                        u8"- Short times keep the transients of drums\n"
                        u8"- Longer times fade the sound in and avoid clicks on bass\n"
                        u8"- Accent boosts the signal during this time" },
    { HintSlot::hold, u8"HOLD: Delays the start of the release phase by a fixed duration.\n\n"
                      u8"What it does:\n"
                      u8"- Keeps the gate open for up to 500 ms, counted from the end of the Attack\n"
                      u8"- Runs for its set time, whatever the level does\n"
                      u8"- A level still above Threshold afterwards starts a new Attack\n"
                      u8"- At 0 ms the gate stays open until the level falls (see Hysteresis)" },
    { HintSlot::release, u8"RELEASE: Controls how fast the gate closes after Hold time ends.\n\n"
                         u8"What it does:\n"
                         u8"- Sets the time the fader takes from 0 dB down to Range (1 to 1500 ms)\n"
                         u8"- Short times give a tight cut, long times keep the natural decay\n"
                         u8"- A level above Threshold interrupts it and starts a new Attack" },
    { HintSlot::knee, u8"KNEE: Adjusts the gate activation timing by shifting the detection reference point.\n\n"
                      u8"What it does:\n"
                      u8"- Moves the detection reference point earlier in time\n"
                      u8"- Uses the threshold level minus the Knee value as the detection point\n"
                      u8"- Has the same effect as lowering the threshold\n"
                      u8"- Allows free adjustment of the gate hold time before the Hold period\n"
                      u8"- Controls signal duration above threshold in the time domain" },
    { HintSlot::aGain, u8"A-GAIN: Controls the gain level of signals above threshold.\n\n"
                       u8"What it does:\n"
                       u8"- Adjusts the level of signals that exceed the threshold\n"
                       u8"- Only affects signals above threshold\n\n"
                       u8"Available Modes:\n"
                       u8"- Linear: Clean gain adjustment, transparent processing\n"
                       u8"- Saturation: Adds subtle harmonic coloration, warm character\n"
                       u8"  * Soft compression-like effect\n"
                       u8"  * Gentle harmonic enhancement\n"
                       u8"  * Ideal for vocals, guitars, and instruments\n"
                       u8"- Overdrive: Adds strong harmonic emphasis, aggressive character\n"
                       u8"  * More pronounced harmonic distortion\n"
                       u8"  * Stronger tonal shaping\n"
                       u8"  * Perfect for drums, bass, and aggressive sounds" },
    { HintSlot::saturation, u8"SATURATION: Adds harmonic coloration to the signal." },
    { HintSlot::overdrive, u8"OVERDRIVE: Strong harmonic emphasis for aggressive tonal shaping." },
    { HintSlot::ambience, u8"AMBIENCE: Adds short natural reverb to the gate tail.\n\n"
                          u8"What it does:\n"
                          u8"- Adds reverb after the gate, so its tail rings on when the gate closes\n"
                          u8"- The list switches it off or picks a small (S) or medium (M) room\n"
                          u8"- The knob sets the level of the reverb" },
    { HintSlot::oversampling, u8"OVERSAMPLING: Enhances internal processing resolution.\n\n"
                              u8"- 2×, 4× modes available\n"
                              u8"- In this version the gate runs at the host's sample rate in every mode\n"
                              u8"- The choice changes neither the sound nor the latency\n\n"
                              u8"Design Insight: For finer resolution, raise the sample rate of the project." },
    { HintSlot::faderTrace, u8"FADER TRACE: Real-time visualization of internal fader envelope.\n\n"
                            u8"- The line over the waveform is the position of the fader\n"
                            u8"- It is high while the gate is open and low while it is closed\n"
                            u8"- Its slopes are the Attack and the Release\n\n"
                            u8"Design Insight: Compare the trace with the waveform to see what the gate cuts off." },
    { HintSlot::accent, u8"ACCENT: Temporary gain boost during Attack phase.\n\n"
                        u8"- Adds up to 12 dB while the Attack runs\n"
                        u8"- A longer Attack makes the boost last longer\n"
                        u8"- Peaks are clipped at 0 dBFS, so leave some headroom\n\n"
                        u8"Design Insight: A few dB give back the punch that gating takes from a drum." },
    { HintSlot::hysteresis,
      u8"HYSTERESIS: Creates different level thresholds for fader rise/fall phases.\n\n"
      u8"- Puts the closing level up to 20 dB below the opening level\n"
      u8"- Stops the gate from chattering around the threshold\n"
      u8"- Works only while Hold is 0 ms\n\n"
      u8"Design Insight: With Hold at 0 ms, the level decides when the gate closes, not a timer." },
    { HintSlot::sCurve, u8"S-CURVE: Adjusts Attack/Release curve shape.\n\n"
                        u8"- At 0 the fader moves at a steady rate in dB\n"
                        u8"- Positive values start and end each move gently\n"
                        u8"- Negative values start and end it fast, and slow down in the middle\n\n"
                        u8"Design Insight: The curve changes the feel of a move and keeps its length." },
    { HintSlot::outputGain, u8"OUTPUT GAIN: Adjusts final output level after internal fader processing.\n\n"
                            u8"- Raises or lowers the output by up to 24 dB\n"
                            u8"- Has no effect on when the gate opens\n"
                            u8"- Peaks are clipped at 0 dBFS, so watch the output meter\n\n"
                            u8"Design Insight: Use it to make up for level that Input Gain or A-Gain has changed." },
    { HintSlot::detectionMode,
      u8"DETECTION MODE: Selects fader analysis method for movement decisions.\n\n"
      u8"Available Modes:\n"
      u8"- 1 Sample: Instant detection, fastest response, preserves all transients\n"
      u8"- 40 Sample: Quick detection with slight smoothing, good for most sources\n"
      u8"- RMS (5ms): Smooth detection, natural response, ideal for vocals and instruments\n"
      u8"- RMS (10ms): Very smooth detection, musical response, great for sustained sounds\n"
      u8"- RMS (30ms): Ultra smooth detection, slowest response, perfect for ambient sounds\n\n"
      u8"- Peak, RMS, 40 Sample modes\n"
      u8"- Choose based on signal characteristics\n"
      u8"- Affects fader operation, not waveform display\n\n"
      u8"Design Insight: Different modes optimize fader response for different signal types." },
    { HintSlot::sidechainSource, u8"SIDECHAIN SOURCE: Selects signal for internal fader control.\n\n"
                                 u8"- SELF: The main input opens the gate\n"
                                 u8"- EXT/BUS: The sidechain input opens the gate\n"
                                 u8"- With EXT/BUS and no sidechain signal, the gate is never triggered\n\n"
                                 u8"Design Insight: An external key lets one track set the rhythm of another." },
    { HintSlot::sidechainGain, u8"SIDECHAIN GAIN: Controls sidechain signal level.\n\n"
                               u8"- Raises or lowers the key before it is compared with Threshold\n"
                               u8"- Applies to SELF as well as to EXT/BUS\n"
                               u8"- Leaves the level of the audio itself alone\n\n"
                               u8"Design Insight: Lift a weak key here and keep Threshold where it is." },
    { HintSlot::sidechainFilter,
      u8"SIDECHAIN FILTER: Focuses fader on specific frequencies.\n\n"
      u8"- HPF makes the detector less sensitive to slow, low content\n"
      u8"- LPF makes it less sensitive to fast, high content\n"
      u8"- Only the key is filtered, never the audio itself\n\n"
      u8"Design Insight: Check Threshold after filtering, since the level of the key changes." },
    { HintSlot::bypass, u8"BYPASS: Bypasses audio processing while maintaining visual feedback.\n\n"
                        u8"- Takes the gate, A-Gain, Accent and Ambience out of the signal path\n"
                        u8"- Input Gain and Output Gain still apply\n"
                        u8"- Detection, meters and the fader trace keep running\n\n"
                        u8"Design Insight: You can watch what the gate would do while you hear the ungated sound." },
    { HintSlot::freeze, u8"FREEZE MODE: Stops waveform movement for detailed fader analysis.\n\n"
                        u8"- Holds the fader trace still\n"
                        u8"- The audio is processed as before\n"
                        u8"- Switch it off to follow the signal again\n\n"
                        u8"Design Insight: A still picture shows details that scroll by too fast." },
    { HintSlot::focus, u8"FOCUS MODE: Detailed analysis of internal fader behavior.\n\n"
                       u8"- Freezes the fader trace and puts five handles on the envelope\n"
                       u8"- Drag them to set Threshold, Range, Attack, Hold, Release and S-Curve\n"
                       u8"- The audio keeps playing, so you hear each change\n\n"
                       u8"Design Insight: Shape the envelope directly on the sound that it gates." },
    { HintSlot::reverse, u8"REVERSE MODE: Inverts internal fader behavior.\n\n"
                         u8"- The fader rests at 0 dB while the level is below Threshold\n"
                         u8"- A level above Threshold takes it down to Range in the Attack time\n"
                         u8"- After Hold, Release brings it back up\n\n"
                         u8"Design Insight: With an external sidechain, this turns the gate into a ducker." },
    { HintSlot::analyzer, u8"ANALYZER: Visualizes signal and internal fader behavior.\n\n"
                          u8"- The spectrogram shows the frequencies of the output over time\n"
                          u8"- Dark bands mark the moments when the gate was closed\n"
                          u8"- Click again to close it\n\n"
                          u8"Design Insight: Use it to see what is left in the gaps between the notes." },
    { HintSlot::sidechain, u8"SIDECHAIN: Advanced control for internal fader detection.\n\n"
                           u8"- Choose the key: the main input or the sidechain input\n"
                           u8"- Shape the key with the high-pass and low-pass filters\n"
                           u8"- Set its level with the sidechain gain\n\n"
                           u8"Design Insight: The cleaner the key, the fewer false triggers." },
    { HintSlot::utility, u8"UTILITY: Access advanced tools and settings.\n\n"
                         u8"Opens the section with the display settings and the links.\n\n"
                         u8"- Choose a color theme\n"
                         u8"- Set the density and the buffer size of the waveform\n"
                         u8"- Set the opacity of the fader trace\n"
                         u8"- Open the manual, the YouTube channel or the forum\n\n"
                         u8"Pro Tip: A lower density makes the waveform lighter to draw." },
    { HintSlot::language, u8"LANGUAGE\n\n"
                          u8"English, Korean, Japanese, Chinese, Spanish, French support" },
    { HintSlot::presetManager, u8"PRESET MANAGER: Organize your internal fader settings.\n\n"
                               u8"A preset keeps a gate setting under a name, ready for any project.\n\n"
                               u8"- Start from a factory preset\n"
                               u8"- Save your own settings as user presets\n"
                               u8"- Step through presets with the arrow buttons\n"
                               u8"- Compare two settings with A and B\n\n"
                               u8"Workflow: Load the closest preset, then fit Threshold to your track." },
    { HintSlot::hint, u8"HINT: Get help information for each control.\n\n"
                      u8"While hints are on, each control explains itself.\n\n"
                      u8"- Point at a control to show its hint\n"
                      u8"- Move away to hide it\n"
                      u8"- Hints follow the selected language\n"
                      u8"- Click the button again to switch them off\n\n"
                      u8"Education: Read a hint, then turn the control and watch the fader trace." },
    { HintSlot::info, u8"INFO: View plugin information and developer details.\n\n"
                      u8"Opens a window with the facts about Fendracor.\n\n"
                      u8"- The version that you are running\n"
                      u8"- The type of the plugin\n"
                      u8"- Its main features\n"
                      u8"- Its displays\n\n"
                      u8"Transparency: Quote the version when you report a problem." },
    { HintSlot::manual, u8"MANUAL: Open the user manual for detailed instructions.\n\n"
                        u8"The manual is on the maker's site.\n\n"
                        u8"- It opens in your web browser\n"
                        u8"- It needs an internet connection\n"
                        u8"- The plugin keeps running while you read\n"
                        u8"- For a quick answer, use the hints\n\n"
                        u8"Education: Keep it open beside the plugin and try things as you read." },
    { HintSlot::advancedOnly, u8"ADVANCED ONLY: Show all advanced features.\n\n"
                              u8"Switches to Advanced mode and remembers that choice.\n\n"
                              u8"- Unlocks the controls that Basic mode dims\n"
                              u8"- Applies to every instance of Fendracor\n"
                              u8"- Is kept for the next time you open the plugin\n"
                              u8"- Switch it off to return to Basic mode\n\n"
                              u8"Expert Mode: Leave it on if you always want every control at hand." },
    { HintSlot::timeSpanControl, u8"TIMESPAN CONTROL: Adjust the time window for detailed analysis.\n\n"
                                 u8"This parameter adjusts the time window of the waveform display, allowing you to "
                                 u8"zoom in for detailed analysis or zoom out for overview. Perfect for understanding "
                                 u8"the internal fader's behavior over different time scales.\n\n"
                                 u8"- Mouse wheel to zoom in/out (100ms to 1000ms range)\n"
                                 u8"- Double-click to reset to 500ms\n"
                                 u8"- Affects both waveform and FFT display\n"
                                 u8"- Perfect for detailed fader analysis\n\n"
                                 u8"Flexibility: Time span control lets you analyze the internal fader's behavior at "
                                 u8"any time scale, from detailed milliseconds to broad overview." },
    { HintSlot::fftDisplay, u8"FFT DISPLAY: Analyze frequency content and fader effects.\n\n"
                            u8"The spectrogram shows the output after the gate.\n\n"
                            u8"- Frequency runs from 20 Hz on the left to 22 kHz on the right\n"
                            u8"- The newest sound is at the bottom\n"
                            u8"- Brightness shows the level\n"
                            u8"- It covers the same time span as the waveform\n\n"
                            u8"Analysis: Dark bands show where the gate was closed." },
    { HintSlot::faderOpacity, u8"FADER OPACITY: Controls the transparency of the fader trace display." },
    { HintSlot::density, u8"DENSITY: Controls the density of visual elements in the display." },
    { HintSlot::buffer, u8"BUFFER: Controls the buffer size for processing." },
    { HintSlot::videoChannel, u8"YOUTUBE: Access Fendracor YouTube channel." },
    { HintSlot::forum, u8"FORUM: Access Fendracor community forum." },
    { HintSlot::detectionPeak, u8"DETECTION PEAK: Peak detection mode for signal analysis." },
    { HintSlot::aGainKnob,
      u8"A-GAIN: Adjust gain value, then select Saturation or Overdrive mode to apply tonal shaping." },
    { HintSlot::presetHint, u8"PRESET HINT: Get help information for presets." },
    { HintSlot::peakHoldLevel, u8"PEAK HOLD LEVEL: Shows the peak hold level value." },
    { HintSlot::durationOverThreshold, u8"DURATION OVER THRESHOLD: Shows signal duration over threshold." },
    { HintSlot::slotA, u8"A SLOT: Switch to A slot for preset comparison. Click to activate A slot." },
    { HintSlot::slotB, u8"B SLOT: Switch to B slot for preset comparison. Click to activate B slot." },
    { HintSlot::undo, u8"UNDO: Undo the last parameter adjustment and restore the previous state." },
    { HintSlot::save, u8"SAVE: Save current settings to the currently selected preset." },
    { HintSlot::deletePreset, u8"DELETE: Delete the currently selected preset." },
    { HintSlot::defaultPreset, u8"DEFAULT: Load the default factory preset." },
    { HintSlot::previousPreset, u8"PREVIOUS: Load the previous preset in the current category." },
    { HintSlot::nextPreset, u8"NEXT: Load the next preset in the current category." },
    { HintSlot::basicAdvanced, u8"Basic/Advanced: Toggle between basic and advanced fader modes. Advanced mode "
                               u8"provides more detailed control over the fader behavior." },
    { HintSlot::miniFull,
      u8"Mini/Full: Toggle between mini and full interface modes. Mini mode shows only essential controls." },
    { HintSlot::copySlot, u8"Copy: Copy current preset settings between A and B slots for comparison." },
    { HintSlot::presetMenu, u8"Preset Menu: Open the preset selection dropdown menu." },
    { HintSlot::aGainMode,
      u8"A-Gain Mode: Toggle between Linear, Saturation, and Overdrive modes for different tonal shaping options." },
    { HintSlot::messageDisplay, u8"Message Display: Shows system messages and notifications." },
    { HintSlot::makerName, u8"QUENTARO LAB: Company logo and branding." },
    { HintSlot::productLogo, u8"Fendracor: Plugin name and branding." },
    { HintSlot::makerLogo, u8"QUENTARO LAB: Company logo and branding." },
    { HintSlot::timeSpan, u8"Time Span: Control the time window for waveform display." },
    { HintSlot::detectionName, u8"Detection Mode: Select the detection method for gate triggering." },
    { HintSlot::detectionValue, u8"Detection Value: Shows the current detection signal level." },
    { HintSlot::detectionCaption, u8"Detection: Peak detection mode for signal analysis." },
    { HintSlot::holdCaption, u8"Hold: Controls how long the gate stays open after signal drops below threshold." },
    { HintSlot::inputMeter, u8"Input Meter: Shows the input signal level." },
    { HintSlot::outputMeter, u8"Output Meter: Shows the output signal level." },
    { HintSlot::gainReductionMeter, u8"Gain Reduction: Shows the amount of gain reduction applied." },
    { HintSlot::systemMessages, u8"System Messages: Shows messages about the connection to the server." },
};

// Some slots carry identical text: hpfCaption, hpf and hpfSolo all read HPF, and the LPF slots do
// likewise. They stay separate rows so that a language can word each place differently. SATURA and
// OVERDRV are shortened forms of the labels Saturation and Overdrive, and aGainLinear reads A-GAIN
// instead of naming its mode. The slot type differs from that of the labels and hints, so a row
// with a LabelSlot or HintSlot value does not compile in this table, even where the name after the
// colons is the same.
constexpr SlotText<CaptionSlot> captions[] {
    { CaptionSlot::sourceHeading, u8"SIDECHAIN SOURCE" },
    { CaptionSlot::filterHeading, u8"SIDECHAIN FILTER SETTING" },
    { CaptionSlot::soloHeading, u8"FILTER SOLO" },
    { CaptionSlot::frequencyHeading, u8"SIDECHAIN FREQ." },
    { CaptionSlot::gainHeading, u8"SIDECHAIN" },
    { CaptionSlot::hpfCaption, u8"HPF" },
    { CaptionSlot::lpfCaption, u8"LPF" },
    { CaptionSlot::gainCaption, u8"GAIN" },
    { CaptionSlot::self, u8"SELF" },
    { CaptionSlot::extBus, u8"EXT/BUS" },
    { CaptionSlot::filterBypass, u8"BYPASS" },
    { CaptionSlot::hpf, u8"HPF" },
    { CaptionSlot::lpf, u8"LPF" },
    { CaptionSlot::bothFilters, u8"HPF+LPF" },
    { CaptionSlot::hpfSolo, u8"HPF" },
    { CaptionSlot::lpfSolo, u8"LPF" },
    { CaptionSlot::theme, u8"THEME" },
    { CaptionSlot::density, u8"DENSITY" },
    { CaptionSlot::buffer, u8"BUFFER" },
    { CaptionSlot::faderOpacity, u8"FADER OPACITY" },
    { CaptionSlot::manual, u8"MANUAL" },
    { CaptionSlot::videoChannel, u8"YOUTUBE" },
    { CaptionSlot::forum, u8"FORUM" },
    { CaptionSlot::advancedOnly, u8"ADVANCED ONLY" },
    { CaptionSlot::presets, u8"PRESETS" },
    { CaptionSlot::load, u8"LOAD" },
    { CaptionSlot::save, u8"SAVE" },
    { CaptionSlot::update, u8"UPDATE" },
    { CaptionSlot::deletePreset, u8"DELETE" },
    { CaptionSlot::aGainLinear, u8"A-GAIN" },
    { CaptionSlot::aGainSaturation, u8"SATURA" },
    { CaptionSlot::aGainOverdrive, u8"OVERDRV" },
};

} // namespace

// The tables are passed in the order labels, hints, captions, the same as for Chinese. All three
// are constant expressions, which is what allows constinit: a text that had to be built at run
// time, such as a juce::String, would stop this line from compiling. Since nothing is constructed
// at start-up and the object is const, any thread may read it without a lock. A new slot needs its
// row in the table of the matching slot type; this line stays as it is, because each array takes
// its size from its rows.
constinit const Translation englishTexts { labels, hints, captions };

} // namespace fendracor
