/*
 * Checks XML by recursive descent over a view of the text, building and copying nothing. After the
 * prolog, readElement and readContent call each other once per nesting level, and every call
 * advances the one shared view, rest. A call that fails midway does not put back what it consumed,
 * so its failure has to end the whole check.
 */
#include "Support/XmlChecker.h"

#include <algorithm>
#include <charconv>

namespace fendracor
{
namespace
{

/** Each reading call consumes what it names from the front of the text, and says whether it was there and sound. */
class XmlChecker
{
public:
    explicit XmlChecker (std::string_view document) : rest (document) {}

    std::optional<std::string_view> readDocument (int maxDepth)
    {
        do
            skipSpace();
        while (readCommentOrInstruction());

        const auto fromRoot = rest;

        if (! readElement (maxDepth))
            return {};

        // What rest still holds comes after the root and is cut off unchecked: of "<a/> x", 6
        // characters with 2 left, the first 4 are returned.
        return fromRoot.substr (0, fromRoot.size() - rest.size());
    }

private:
    static constexpr int maxAttributes = 256;

    bool readElement (int depthLeft)
    {
        // The limit counts elements, the root included: with a maxDepth of 2, a child of the root
        // passes and a grandchild arrives here with 0. This also bounds the recursion.
        if (depthLeft == 0 || ! read ("<"))
            return false;

        const auto name = readName();

        if (name.empty() || ! readAttributes())
            return false;

        if (read ("/>"))
            return true;

        // The order matters: readContent has already taken the "</", so the closing name comes
        // next.
        if (! read (">") || ! readContent (depthLeft) || readName() != name)
            return false;

        skipSpace();
        return read (">");
    }

    /** Reads up to and including the "</" of the closing tag. */
    bool readContent (int depthLeft)
    {
        while (readTextUpTo ('<'))
        {
            if (read ("</"))
                return true;

            // readElement has to come last. The section readers consume nothing when they fail,
            // but it takes the "<" before it can tell.
            if (! (readCommentOrInstruction() || readSection ("<![CDATA[", "]]>") || readElement (depthLeft - 1)))
                return false;
        }

        return false;
    }

    bool readAttributes()
    {
        // The extra round lets 256 attributes pass, as it finds no further name; a 257th uses it
        // up and is refused.
        for (int count = 0; count <= maxAttributes; ++count)
        {
            skipSpace();

            if (readName().empty())
                return true;

            skipSpace();

            if (! read ("="))
                return false;

            skipSpace();

            if (! (read ("\"") ? readTextUpTo ('"') && read ("\"") : read ("'") && readTextUpTo ('\'') && read ("'")))
                return false;
        }

        return false;
    }

    // Stops in front of the end character, which the caller must consume. False if the text runs
    // out first or an ampersand starts no valid entity.
    bool readTextUpTo (char end)
    {
        while (! rest.empty() && rest.front() != end)
        {
            if (rest.front() != '&')
                rest.remove_prefix (1);
            else if (! readEntity())
                return false;
        }

        return ! rest.empty();
    }

    bool readEntity()
    {
        if (read ("&amp;") || read ("&lt;") || read ("&gt;") || read ("&quot;") || read ("&apos;"))
            return true;

        if (! read ("&#"))
            return false;

        const auto base = read ("x") ? 16 : 10;
        // Eight digits fit into 32 bits even in hexadecimal, so code cannot overflow. A ninth is
        // left standing where the semicolon is expected, and the reference is refused. Without
        // digits code stays 0, which is refused too.
        const auto digits = rest.substr (0, 8);
        unsigned code = 0;
        const auto* end = std::from_chars (digits.data(), digits.data() + digits.size(), code, base).ptr;
        rest.remove_prefix ((std::size_t) (end - digits.data()));

        const auto isSurrogate = code >= 0xd800 && code <= 0xdfff;
        return code > 0 && code <= 0x10ffff && ! isSurrogate && read (";");
    }

    std::string_view readName()
    {
        const auto startsName = [] (char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
        const auto continuesName = [&] (char c)
        { return startsName (c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':'; };

        if (rest.empty() || ! startsName (rest.front()))
            return {};

        const auto length = std::ranges::find_if_not (rest, continuesName) - rest.begin();
        const auto name = rest.substr (0, (std::size_t) length);
        rest.remove_prefix (name.size());
        return name;
    }

    bool readCommentOrInstruction() { return readSection ("<!--", "-->") || readSection ("<?", "?>"); }

    bool readSection (std::string_view opening, std::string_view closing)
    {
        // The search starts behind the opening, so that "<!-->" does not close itself with its own
        // dashes.
        const auto end = rest.starts_with (opening) ? rest.find (closing, opening.size()) : std::string_view::npos;

        if (end == std::string_view::npos)
            return false;

        rest.remove_prefix (end + closing.size());
        return true;
    }

    bool read (std::string_view expected)
    {
        if (! rest.starts_with (expected))
            return false;

        rest.remove_prefix (expected.size());
        return true;
    }

    // With nothing but space left the search gives npos, which min turns into the whole length.
    void skipSpace() { rest.remove_prefix (std::min (rest.find_first_not_of (" \t\r\n"), rest.size())); }

    std::string_view rest;
};

} // namespace

std::optional<std::string_view> findWellFormedRoot (std::string_view document, int maxDepth)
{
    // The result is a view into document, valid only as long as the caller keeps that text.
    return XmlChecker (document).readDocument (maxDepth);
}

} // namespace fendracor
