/*
 * Loads the built bundle with dlopen, drives its component, controller and view through their VST3
 * interfaces, and records what the plug-in calls back. Marked calls go through hostCall, which
 * leaves the name of the running call in Parts; the callbacks that Parts implements store that
 * name with their entry, under one mutex. HostRunLoop lends the test's own message loop to the
 * plug-in, so descriptors and timers are served only while messages are pumped. Construction goes
 * from module to factory, component, controller, connection and handler; the destructor takes
 * connection and handler away before it terminates either side. The component is never activated
 * and no audio is processed.
 */
#include "Host/OwnHost.h"

#include "Harness/Harness.h"

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivsthostapplication.h>
#include <pluginterfaces/vst/ivstmessage.h>

#include <dlfcn.h>
#include <poll.h>

namespace fendracor::host
{

using namespace Steinberg;

namespace
{

// Writes the object only on a match, so that calls can be chained with ||. Naming the interface in
// the call converts self to that base first, which gives the pointer the address that the caller
// expects under multiple inheritance. No reference is added, since the host's objects do not count
// them.
template <typename Interface>
bool offers (const TUID asked, void** object, Interface* self)
{
    if (! FUnknownPrivate::iidEqual (asked, Interface::iid))
        return false;

    *object = self;
    return true;
}

/** The objects here belong to the host, which keeps them for as long as the plug-in lives. */
#define OWN_HOST_KEEPS_IT                                                                                              \
    uint32 PLUGIN_API addRef() override                                                                                \
    {                                                                                                                  \
        return 1;                                                                                                      \
    }                                                                                                                  \
    uint32 PLUGIN_API release() override                                                                               \
    {                                                                                                                  \
        return 1;                                                                                                      \
    }

// Serves the plug-in's descriptors and timers from a JUCE timer on the message thread, so the
// plug-in's handlers run on the thread that pumps the tests.
class HostRunLoop final : public Linux::IRunLoop, private juce::Timer
{
public:
    // A round every 2 ms at best: this bounds how finely the plug-in's own timers can fire,
    // whatever interval they ask for.
    HostRunLoop() { startTimer (2); }
    ~HostRunLoop() override { stopTimer(); }

    tresult PLUGIN_API queryInterface (const TUID asked, void** object) override
    {
        return offers<Linux::IRunLoop> (asked, object, this) || offers<FUnknown> (asked, object, this) ? kResultOk
                                                                                                       : kNoInterface;
    }

    OWN_HOST_KEEPS_IT

    tresult PLUGIN_API registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor fd) override
    {
        // The reference keeps the handler alive for as long as it stands in the list;
        // unregisterEventHandler gives it back.
        handler->addRef();
        handlers.push_back ({ handler, fd });
        return kResultTrue;
    }

    tresult PLUGIN_API unregisterEventHandler (Linux::IEventHandler* handler) override
    {
        // One handler may be registered for several descriptors, each entry with a reference of
        // its own, so every match is erased and released once. erase returns the next entry, hence
        // no step forward in that case.
        for (auto it = handlers.begin(); it != handlers.end();)
        {
            if (it->first != handler)
            {
                ++it;
                continue;
            }

            it = handlers.erase (it);
            handler->release();
        }

        return kResultTrue;
    }

    tresult PLUGIN_API registerTimer (Linux::ITimerHandler* handler, Linux::TimerInterval milliseconds) override
    {
        handler->addRef();
        // An interval of 0 becomes 1 ms. The due time of 0 lies in the past, so a new timer first
        // fires as soon as a round reaches it, not after a full interval.
        timers.push_back ({ handler, std::max<juce::int64> (1, (juce::int64) milliseconds), 0 });
        return kResultTrue;
    }

    tresult PLUGIN_API unregisterTimer (Linux::ITimerHandler* handler) override
    {
        std::erase_if (timers, [handler] (const auto& timer) { return timer.handler == handler; });
        handler->release();
        return kResultTrue;
    }

private:
    struct TimerEntry
    {
        Linux::ITimerHandler* handler;
        juce::int64 intervalMs, dueMs;
    };

    void timerCallback() override
    {
        // A callback may register or unregister: each round works on what was registered when it began.
        for (const auto& [handler, fd] : std::vector (handlers))
        {
            // Asks for readable input only, and the poll below has a timeout of 0, so a round
            // never waits for a descriptor.
            pollfd ready { fd, POLLIN, 0 };
            // Looked up in the live list, not in the copy: a handler called earlier in this round
            // may have unregistered this one, which may be gone since its reference was released.
            const auto stillThere = std::ranges::find (handlers, std::pair (handler, fd)) != handlers.end();

            if (stillThere && poll (&ready, 1, 0) > 0)
                handler->onFDIsSet (fd);
        }

        const auto now = juce::Time::currentTimeMillis();

        for (auto& timer : timers)
        {
            if (timer.dueMs > now)
                continue;

            // Counted from now, not from the missed due time, so a late round gives one call and
            // no burst. With an interval of 10, due at 100 and reached at 135, the next is due at
            // 145.
            timer.dueMs = now + timer.intervalMs;
            timer.handler->onTimer();
        }
    }

    // The same handler may appear more than once, with different descriptors; each entry holds one
    // reference.
    std::vector<std::pair<Linux::IEventHandler*, Linux::FileDescriptor>> handlers;
    std::vector<TimerEntry> timers;
};

/** A growing block of memory, for the plug-in's state. */
class MemoryStream final : public IBStream
{
public:
    tresult PLUGIN_API queryInterface (const TUID asked, void** object) override
    {
        return offers<IBStream> (asked, object, this) || offers<FUnknown> (asked, object, this) ? kResultOk
                                                                                                : kNoInterface;
    }

    OWN_HOST_KEEPS_IT

    tresult PLUGIN_API read (void* buffer, int32 numBytes, int32* numRead) override
    {
        // Cut to what is left: with 10 bytes stored and the position at 8, a request for 5 copies
        // 2. At the end it copies none and still returns kResultOk, so the caller has to look at
        // numRead.
        const auto count = juce::jlimit<int64> (0, (int64) data.getSize() - position, numBytes);
        std::memcpy (buffer, static_cast<const char*> (data.getData()) + position, (size_t) count);
        position += count;

        if (numRead != nullptr)
            *numRead = (int32) count;

        return kResultOk;
    }

    tresult PLUGIN_API write (void* buffer, int32 numBytes, int32* numWritten) override
    {
        // Grows only when the write passes the end; otherwise it overwrites in place. With 10
        // bytes stored and the position at 8, writing 4 makes the block 12 bytes long.
        if (position + numBytes > (int64) data.getSize())
            data.setSize ((size_t) (position + numBytes));

        data.copyFrom (buffer, (int) position, (size_t) numBytes);
        position += numBytes;

        if (numWritten != nullptr)
            *numWritten = numBytes;

        return kResultOk;
    }

    tresult PLUGIN_API seek (int64 pos, int32 mode, int64* result) override
    {
        // Any mode other than set and current counts from the end, where pos is normally negative.
        // The result is kept within 0 and the size, which read relies on when it works out what is
        // left.
        position = juce::jlimit<int64> (0, (int64) data.getSize(),
                                        mode == kIBSeekSet   ? pos
                                        : mode == kIBSeekCur ? position + pos
                                                             : (int64) data.getSize() + pos);
        if (result != nullptr)
            *result = position;

        return kResultOk;
    }

    tresult PLUGIN_API tell (int64* pos) override
    {
        *pos = position;
        return kResultOk;
    }

    /** The text from the first occurrence of the start on, up to the next zero byte. */
    juce::String textFrom (const char* start) const
    {
        // A view with an explicit length, since the state is binary: a search over a C string
        // would stop at the first zero byte, perhaps before the text begins. Without a match the
        // result is an empty string.
        const std::string_view bytes (static_cast<const char*> (data.getData()), data.getSize());
        const auto from = bytes.find (start);
        return from == std::string_view::npos
                   ? juce::String()
                   : juce::String::fromUTF8 (bytes.substr (from).data(), (int) bytes.substr (from).find ('\0'));
    }

private:
    // Kept apart from the position, which write, read and seek share: whoever reads back what was
    // written must seek first. textFrom ignores the position.
    juce::MemoryBlock data;
    int64 position = 0;
};

} // namespace

// The host as the plug-in sees it: context, edit handler and window frame in one object, so that
// all callbacks end in one list. It also holds the plug-in's interfaces for OwnHost. Each
// interface brings its own FUnknown base, so a conversion to FUnknown has to name the way it
// takes.
struct OwnHost::Parts : Vst::IHostApplication, Vst::IComponentHandler, Vst::IComponentHandler2, IPlugFrame
{
    explicit Parts (RunLoop runLoopToOffer) : offersRunLoopAtOnce (runLoopToOffer == RunLoop::fromTheStart) {}

    // One implementation of FUnknown for every interface of the host.
    tresult PLUGIN_API queryInterface (const TUID asked, void** object) override
    {
        // Each attempt stores the address of its own base within this object; one common pointer
        // would lead the plug-in into the wrong function table.
        if (offers<Vst::IHostApplication> (asked, object, this) || offers<Vst::IComponentHandler> (asked, object, this)
            || offers<Vst::IComponentHandler2> (asked, object, this) || offers<IPlugFrame> (asked, object, this))
            return kResultOk;

        // FUnknown is reached through the same base every time, as COM-style identity needs: two
        // queries for it must give equal pointers.
        if (FUnknownPrivate::iidEqual (asked, FUnknown::iid))
        {
            *object = static_cast<Vst::IHostApplication*> (this);
            return kResultOk;
        }

        // A window's frame always offers the run loop; the host's context only when told to.
        if (FUnknownPrivate::iidEqual (asked, Linux::IRunLoop::iid) && (offersRunLoopAtOnce || windowOpen))
        {
            *object = &runLoop;
            return kResultOk;
        }

        *object = nullptr;
        return kNoInterface;
    }

    OWN_HOST_KEEPS_IT

    //== IHostApplication
    tresult PLUGIN_API getName (Vst::String128 name) override
    {
        // Eight characters, so the terminator goes to index 8, well within the 128 that the
        // plug-in provides.
        const std::u16string own = u"Own Host";
        std::ranges::copy (own, name);
        name[own.size()] = 0;
        return kResultOk;
    }

    tresult PLUGIN_API createInstance (TUID, TUID, void** object) override
    {
        *object = nullptr;
        // The plug-in gets no message or attribute list objects from this host.
        return kNotImplemented;
    }

    //== IComponentHandler and IComponentHandler2: what the test is about
    tresult PLUGIN_API beginEdit (Vst::ParamID id) override { return heard ("beginEdit", id); }
    // The value is dropped; a test reads it through hostValueOf or savedValueOf instead.
    tresult PLUGIN_API performEdit (Vst::ParamID id, Vst::ParamValue) override { return heard ("performEdit", id); }
    tresult PLUGIN_API endEdit (Vst::ParamID id) override { return heard ("endEdit", id); }
    // Callbacks without a parameter are stored with ID 0, so only the name tells them apart from
    // an edit of a parameter 0.
    tresult PLUGIN_API restartComponent (int32) override { return heard ("restartComponent"); }
    tresult PLUGIN_API setDirty (TBool) override { return heard ("setDirty"); }
    tresult PLUGIN_API requestOpenEditor (FIDString) override { return heard ("requestOpenEditor"); }
    tresult PLUGIN_API startGroupEdit() override { return heard ("startGroupEdit"); }
    tresult PLUGIN_API finishGroupEdit() override { return heard ("finishGroupEdit"); }

    //== IPlugFrame
    tresult PLUGIN_API resizeView (IPlugView* resized, ViewRect* size) override
    {
        // A change of size is a call into the host too, but one that the host answers at once, as JUCE's does.
        heard ("resizeView");
        // The view is told its size before this returns; the host's window itself keeps the size
        // that openWindow gave it.
        return resized->onSize (size);
    }

    // May run on any thread. insideOf belongs to the host as a whole, not to a thread: a callback
    // from another thread while a host call runs is marked with that call too, and onHostThread
    // tells the two cases apart.
    tresult heard (const char* name, Vst::ParamID id = 0)
    {
        const std::scoped_lock lock (mutex);
        heardCalls.push_back ({ name, id, insideOf, std::this_thread::get_id() == hostThread });
        return kResultOk;
    }

    const bool offersRunLoopAtOnce;
    // Taken when Parts is built, so it is the thread that constructs the OwnHost.
    const std::thread::id hostThread = std::this_thread::get_id();
    // True from just before the view gets its frame until its removal is over, so that
    // queryInterface can hand out the run loop during both.
    bool windowOpen = false;
    HostRunLoop runLoop;

    // Guards heardCalls and insideOf. It must not be held while the plug-in is being called, since
    // heard takes it as well.
    mutable std::mutex mutex;
    std::vector<Callback> heardCalls;
    juce::String insideOf;

    void* module = nullptr;
    IPluginFactory* factory = nullptr;
    Vst::IComponent* component = nullptr;
    Vst::IEditController* controller = nullptr;
    IPlugView* view = nullptr;
    // Stays kNoParamId if the plug-in declares no program-change parameter; chooseProgram then
    // throws.
    Vst::ParamID programParameter = Vst::kNoParamId;
    // One less than the number of programs, as VST3 counts the steps between values.
    int32 programSteps = 0;
};

#undef OWN_HOST_KEEPS_IT

// Throws as soon as a stage fails, since each later stage uses the interface that the one before
// it delivered.
OwnHost::OwnHost (RunLoop runLoop) : parts (std::make_unique<Parts> (runLoop))
{
    const auto libraries =
        juce::File (FENDRACOR_BUNDLE).getChildFile ("Contents").findChildFiles (juce::File::findFiles, true, "*.so");

    if (libraries.isEmpty())
        throw std::runtime_error ("the bundle " FENDRACOR_BUNDLE " holds no library");

    const auto& library = libraries.getReference (0);
    // RTLD_NOW brings unresolved symbols to light here rather than in the middle of a test.
    // RTLD_LOCAL keeps the bundle's symbols, its own copy of JUCE among them, out of the lookup
    // for libraries loaded later.
    parts->module = dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);

    if (parts->module == nullptr)
        throw std::runtime_error ("cannot load " + library.getFullPathName().toStdString() + ": " + dlerror());

    // Once per process, as the VST3 module rules ask on Linux; the module stays loaded.
    static const bool entered = [this]
    {
        using Entry = bool (*) (void*);
        // A missing ModuleEntry counts as a failure. The result is kept for the process, so after
        // one failure every later OwnHost throws too.
        auto* entry = reinterpret_cast<Entry> (dlsym (parts->module, "ModuleEntry"));
        return entry != nullptr && entry (parts->module);
    }();

    using GetFactory = IPluginFactory* (*) ();
    auto* getFactory = reinterpret_cast<GetFactory> (dlsym (parts->module, "GetPluginFactory"));

    // The order matters: the factory is asked for only after the module was entered and the
    // function was found.
    if (! entered || getFactory == nullptr || (parts->factory = getFactory()) == nullptr)
        throw std::runtime_error ("the bundle has no factory");

    IPluginFactory3* factory3 = nullptr;

    // Optional, as only newer factories have this interface. It hands over the host before any
    // instance exists, which lets a plug-in ask for the run loop that early. The query added a
    // reference, hence the release.
    if (parts->factory->queryInterface (IPluginFactory3::iid, (void**) &factory3) == kResultOk)
    {
        factory3->setHostContext (static_cast<Vst::IHostApplication*> (parts.get()));
        factory3->release();
    }

    for (int32 i = 0; i < parts->factory->countClasses(); ++i)
    {
        PClassInfo info {};
        parts->factory->getClassInfo (i, &info);

        // A factory may list the controller as a class of its own; the category picks out the
        // audio component.
        if (std::strcmp (info.category, kVstAudioEffectClass) == 0)
            parts->factory->createInstance (info.cid, Vst::IComponent::iid, (void**) &parts->component);
    }

    if (parts->component == nullptr)
        throw std::runtime_error ("the bundle makes no component");

    auto* context = static_cast<Vst::IHostApplication*> (parts.get());
    // Wrapped in hostCall, so anything that the plug-in calls back from inside it is recorded
    // under this name.
    hostCall ("initialize", [&] { parts->component->initialize (context); });

    TUID controllerClass;
    // Component and controller are separate classes in VST3: the component only names its
    // controller's class, and the factory makes it.
    parts->component->getControllerClassId (controllerClass);
    parts->factory->createInstance (controllerClass, Vst::IEditController::iid, (void**) &parts->controller);

    if (parts->controller == nullptr)
        throw std::runtime_error ("the bundle makes no controller");

    hostCall ("initialize", [&] { parts->controller->initialize (context); });

    // Both stay null if the query finds nothing. The two halves are joined only if both have a
    // connection point, and then in both directions, since each needs to know its peer.
    Vst::IConnectionPoint *componentPoint = nullptr, *controllerPoint = nullptr;
    parts->component->queryInterface (Vst::IConnectionPoint::iid, (void**) &componentPoint);
    parts->controller->queryInterface (Vst::IConnectionPoint::iid, (void**) &controllerPoint);

    if (componentPoint != nullptr && controllerPoint != nullptr)
    {
        hostCall ("connect",
                  [&]
                  {
                      componentPoint->connect (controllerPoint);
                      controllerPoint->connect (componentPoint);
                  });
    }

    // Gives back the references from the queries; parts still holds the component and the
    // controller themselves.
    for (auto* point : { componentPoint, controllerPoint })
        if (point != nullptr)
            point->release();

    // From here on the controller can report edits; the context given to initialize is not where
    // it sends them.
    hostCall ("setComponentHandler",
              [&] { parts->controller->setComponentHandler (static_cast<Vst::IComponentHandler*> (parts.get())); });

    for (int32 i = 0; i < parts->controller->getParameterCount(); ++i)
    {
        Vst::ParameterInfo info {};
        parts->controller->getParameterInfo (i, info);

        // Recognised by its flag, not by a name or a fixed ID. For 26 programs stepCount is 25.
        if ((info.flags & Vst::ParameterInfo::kIsProgramChange) != 0)
        {
            parts->programParameter = info.id;
            parts->programSteps = info.stepCount;
        }
    }
}

// The members outlive this body, so Parts, its run loop and the list of callbacks are still there
// for whatever the plug-in does during the steps below.
OwnHost::~OwnHost()
{
    closeWindow();

    // What the plug-in posted runs out while it still has its host.
    pump (100);

    // Queried afresh, because the constructor kept no reference to the connection points.
    Vst::IConnectionPoint *componentPoint = nullptr, *controllerPoint = nullptr;
    parts->component->queryInterface (Vst::IConnectionPoint::iid, (void**) &componentPoint);
    parts->controller->queryInterface (Vst::IConnectionPoint::iid, (void**) &controllerPoint);

    if (componentPoint != nullptr && controllerPoint != nullptr)
    {
        componentPoint->disconnect (controllerPoint);
        controllerPoint->disconnect (componentPoint);
    }

    for (auto* point : { componentPoint, controllerPoint })
        if (point != nullptr)
            point->release();

    // The handler goes first, so that the controller no longer holds a pointer into Parts when
    // that is destroyed.
    parts->controller->setComponentHandler (nullptr);
    parts->controller->terminate();
    parts->controller->release();
    parts->component->terminate();
    parts->component->release();
    parts->factory->release();
    // Lets messages posted during the shutdown run while Parts still exists. The module stays
    // loaded, so their code is still there.
    pump (50);
}

// The mutex is held only to set and to clear the name, not across the call: a callback from inside
// it takes the same non-recursive mutex and would block for good. Calls do not nest, as the name
// is cleared at the end rather than set back to an outer one.
void OwnHost::hostCall (const juce::String& name, const std::function<void()>& call)
{
    {
        const std::scoped_lock lock (parts->mutex);
        parts->insideOf = name;
    }

    call();

    const std::scoped_lock lock (parts->mutex);
    parts->insideOf = {};
}

// Returns a copy, so a test can walk through it while the plug-in adds entries from another
// thread.
std::vector<OwnHost::Callback> OwnHost::callbacks() const
{
    const std::scoped_lock lock (parts->mutex);
    return parts->heardCalls;
}

std::vector<OwnHost::Callback> OwnHost::callbacksInsideHostCalls() const
{
    // callbacks takes the lock itself; taking it here as well would block.
    auto inside = callbacks();
    std::erase_if (inside, [] (const Callback& callback) { return callback.insideOf.isEmpty(); });
    return inside;
}

void OwnHost::forgetCallbacks()
{
    const std::scoped_lock lock (parts->mutex);
    parts->heardCalls.clear();
}

int OwnHost::numPrograms() const
{
    return parts->programSteps + 1;
}

// Index 4 of 26 programs becomes 4 / 25 = 0.16, and the last one, 25, becomes 1. Only the
// controller is told; nothing is sent through the audio processing.
void OwnHost::chooseProgram (int index)
{
    if (parts->programParameter == Vst::kNoParamId)
        throw std::runtime_error ("the plug-in offers no programs");

    hostCall (
        "setParamNormalized",
        [&] { parts->controller->setParamNormalized (parts->programParameter, (double) index / parts->programSteps); });
}

// The mask clears the top bit, since VST3 leaves IDs from 0x80000000 on to the host: a hash of
// 0x80000005 becomes 5.
juce::uint32 OwnHost::idOf (const juce::String& parameterId)
{
    // JUCE's wrapper numbers each parameter by its ID's hash.
    return (juce::uint32) (parameterId.hashCode() & 0x7fffffff);
}

double OwnHost::hostValueOf (const juce::String& id) const
{
    return parts->controller->getParamNormalized (idOf (id));
}

// Asks the component for its whole state on every call and looks among the PARAM elements directly
// below the root. NaN, for no XML or no such ID, equals no number, so a test that waits for a
// value simply goes on waiting.
double OwnHost::savedValueOf (const juce::String& id) const
{
    MemoryStream stream;
    parts->component->getState (&stream);

    // The processor's state holds its XML as text, ended by a zero byte.
    const auto xml = juce::parseXML (stream.textFrom ("<?xml"));

    if (xml != nullptr)
        for (const auto* parameter : xml->getChildWithTagNameIterator ("PARAM"))
            if (parameter->getStringAttribute ("id") == id)
                return parameter->getDoubleAttribute ("value");

    return std::numeric_limits<double>::quiet_NaN();
}

// Does nothing if a window is open. The host's window has to be on the desktop before the view is
// attached, as its native handle is the parent. createView and setFrame run outside hostCall, so
// callbacks from them carry no name.
void OwnHost::openWindow()
{
    if (parts->view != nullptr)
        return;

    hostWindow = std::make_unique<juce::Component>();
    hostWindow->setSize (1000, 600);
    hostWindow->setTopLeftPosition (40, 40);
    hostWindow->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    hostWindow->setVisible (true);

    parts->view = parts->controller->createView (Vst::ViewType::kEditor);

    if (parts->view == nullptr)
        throw std::runtime_error ("the plug-in has no window");

    // Set before setFrame, because the plug-in may ask the frame for the run loop as soon as it
    // has it.
    parts->windowOpen = true;
    parts->view->setFrame (parts.get());
    hostCall ("attached",
              [&] { parts->view->attached (hostWindow->getWindowHandle(), kPlatformTypeX11EmbedWindowID); });

    // The first size was provisional; the window now takes the one that the attached view reports.
    ViewRect size {};
    parts->view->getSize (&size);
    hostWindow->setSize (size.getWidth(), size.getHeight());
}

// Does nothing without a window, so the destructor can call it in either case.
void OwnHost::closeWindow()
{
    if (parts->view == nullptr)
        return;

    hostCall ("removed",
              [&]
              {
                  // The view is taken off the window before it loses its frame and its last
                  // reference here. A gesture that the plug-in ends meanwhile is recorded inside
                  // "removed".
                  parts->view->removed();
                  parts->view->setFrame (nullptr);
                  parts->view->release();
              });

    parts->view = nullptr;
    parts->windowOpen = false;
    // Last, because the plug-in's window is embedded in this one until removed has returned.
    hostWindow.reset();
}

bool OwnHost::pumpUntil (const std::function<bool()>& condition, int timeoutMs)
{
    // The qualified name reaches the harness's function; without it the call would find this
    // member again and recurse.
    return fendracor::pumpUntil (condition, timeoutMs);
}

void OwnHost::pump (int milliseconds)
{
    // Also drives HostRunLoop, whose timer fires from the same message loop.
    pumpMessages (milliseconds);
}

} // namespace fendracor::host
