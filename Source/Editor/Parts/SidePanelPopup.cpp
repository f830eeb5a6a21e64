// JUCE's own way to reach the X display that its windows live on; first, before any other header pulls JUCE in.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "Editor/Parts/SidePanelPopup.h"

namespace fendracor
{
namespace
{

const juce::Colour background { 0xff2a2a2a };
constexpr float titleHeight = 14.0f;
constexpr int titleInset = 10, closeButtonSpace = 35;

} // namespace

SidePanelPopup::SidePanelPopup (const juce::String& title, juce::Component* content)
    : DocumentWindow (title, background, DocumentWindow::closeButton, true)
{
    setContentOwned (content, true);
    setResizable (false, false);
    setUsingNativeTitleBar (false);
    setTitleBarHeight (30);

    closeButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xffcc0000));
    closeButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    closeButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    closeButton.onClick = [this] { closeButtonPressed(); };
    Component::addAndMakeVisible (closeButton);

    resized();
    repaint();
    setBounds (400, 300, 400, 300);
    setAlwaysOnTop (true);
    setVisible (true);
    toFront (false);
}

SidePanelPopup::~SidePanelPopup()
{
    onClose = nullptr;
}

void SidePanelPopup::closeButtonPressed()
{
    setVisible (false);

    if (const auto callback = onClose)
        callback();
}

void SidePanelPopup::showWithoutFocus()
{
#if JUCE_LINUX || JUCE_BSD
    // A window manager focuses a window that is mapped, unless its user time says that no user asked for it.
    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    const auto* peer = getPeer();

    if (const auto window = peer != nullptr ? (::Window) (juce::pointer_sized_uint) peer->getNativeHandle() : 0;
        display != nullptr && window != 0)
    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        const auto userTime = juce::XWindowSystemUtilities::Atoms::getCreating (display, "_NET_WM_USER_TIME");
        long noUserAction = 0;
        juce::X11Symbols::getInstance()->xChangeProperty (display, window, userTime, XA_CARDINAL, 32, PropModeReplace,
                                                          (unsigned char*) &noUserAction, 1);
    }
#endif

    // A top-level window that JUCE shows also takes the keys, unless it is told otherwise.
    const juce::ScopedValueSetter<bool> withoutFocus (isShowingWithoutFocus, true);
    setVisible (true);
}

void SidePanelPopup::visibilityChanged()
{
    if (! isShowingWithoutFocus)
        DocumentWindow::visibilityChanged();
}

void SidePanelPopup::paint (juce::Graphics& g)
{
    g.fillAll (background);

    // The title bar is ours, so the title is too.
    g.setColour (juce::Colours::white);
    g.setFont (juce::FontOptions (titleHeight, juce::Font::bold));
    g.drawText (getName(), getTitleBarArea().withTrimmedLeft (titleInset).withTrimmedRight (closeButtonSpace),
                juce::Justification::centredLeft, true);
}

void SidePanelPopup::resized()
{
    DocumentWindow::resized();
    closeButton.setBounds (getWidth() - 30, 5, 25, 25);
    closeButton.toFront (false);
}

} // namespace fendracor
