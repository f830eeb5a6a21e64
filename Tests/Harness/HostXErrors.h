#pragma once

#include <vector>

// An X error handler of the kind a host sets, and requests that run into errors, kept apart from the tests because
// X's headers and the test framework's cannot meet in one file. Message thread; Linux and BSD only.

namespace fendracor::hostx
{

/** A connection is named by its address; nullptr is none. */
using Connection = const void*;

/** The connection that JUCE's windows use. */
Connection juceConnection();

/** A connection of the host's own, to be closed again. */
Connection openHostConnection();
void closeHostConnection (Connection connection);

/** Sets a handler that records the connection of each error it hears, as a host's would, until the object goes. */
struct HostHandler
{
    HostHandler();
    ~HostHandler();

    /** The connections of the errors heard since the last call. */
    std::vector<Connection> takeErrors();
};

/** A handler set later over whatever is there, as a toolkit's error trap or another plug-in sets one. It records the
    connection of each error it hears and, if told to, passes the error on to the handler it replaced. It puts that
    one back when it goes.
*/
struct LateHandler
{
    explicit LateHandler (bool passesOn);
    ~LateHandler();

    std::vector<Connection> takeErrors();
};

/** Asks, and waits for the answer, about a window that does not exist, as JUCE may ask about one that the host has
    just destroyed.
*/
void askAboutAWindowThatIsGone (Connection connection);

} // namespace fendracor::hostx
