#include "Robustness/Mutator.h"

#include <array>

namespace fendracor
{
namespace
{

// Values that parsers read as something else than the writer meant, or not at all.
// clang-format off
constexpr std::array<std::string_view, 31> edgeValues {
    "nan", "-nan", "NaN", "inf", "-inf", "Infinity", "1e39", "-1e39", "1e309", "-1e309", "1e-320", "3.4028236e38",
    "2147483648", "-2147483648", "9223372036854775808", "-9223372036854775808", "99999999999999999999999", "-0",
    "0x7fffffff", "", " ", "1,5", "+", "1e", ".", "true", "base64:AAAA", "base64:////", "&#0;", "&#x110000;",
    "&amp;&lt;"
};

// Pieces of markup, of the JSON that the server speaks, and of broken UTF-8.
constexpr std::array<std::string_view, 24> fragments {
    "<", ">", "\"", "'", "&", "&#", "&bogus;", "/>", "<PRESET>", "</PRESETS>", "<!--", "<![CDATA[", "<?xml ?>",
    "<!DOCTYPE x>", "{", "}", "[", "]", ",", ":", "\\u0000", "\xef\xbb\xbf", "\xc0\x80", "\xed\xa0\x80"
};
// clang-format on

} // namespace

std::string Mutator::operator() (std::string bytes)
{
    // Half the rounds keep the text well-formed, so that they get past the parser to the code that uses the values.
    const auto keepsForm = random.nextBool();

    for (auto edits = 1 + random.nextInt (4); edits > 0; --edits)
    {
        const auto at = bytes.empty() ? size_t (0) : (size_t) random.nextInt ((int) bytes.size());

        if (keepsForm)
            replaceValue (bytes, at);
        else
            editOnce (bytes, at);
    }

    return bytes;
}

void Mutator::editOnce (std::string& bytes, size_t at)
{
    const auto length = (size_t) (1 + random.nextInt (16));

    switch (random.nextInt (8))
    {
        case 0:
            if (! bytes.empty())
                bytes[at] = (char) (bytes[at] ^ (1 << random.nextInt (8)));
            break;

        case 1:
            if (! bytes.empty())
                bytes[at] = (char) random.nextInt (256);
            break;

        case 2: bytes.erase (at, length); break;
        case 3: bytes.insert (at, bytes.substr (at, length)); break;
        case 4: bytes.resize (at); break;
        case 5: bytes.insert (at, fragments[(size_t) random.nextInt ((int) fragments.size())]); break;

        case 6:
            for (auto i = length; i > 0; --i)
                bytes.insert (bytes.begin() + (std::ptrdiff_t) at, (char) random.nextInt (256));
            break;

        default: replaceValue (bytes, at);
    }
}

void Mutator::replaceValue (std::string& bytes, size_t from)
{
    // An attribute of XML, or a member of a JSON object.
    const auto findValue = [&] (size_t start)
    { return std::min (bytes.find ("=\"", start), bytes.find ("\":", start)); };
    auto marker = findValue (from);

    if (marker == std::string::npos)
        marker = findValue (0);

    if (marker == std::string::npos)
        return;

    // A quoted value loses only its text; a bare JSON number or word is replaced up to where it ends.
    const auto isAttribute = bytes[marker] == '=';
    auto start = isAttribute ? marker + 2 : bytes.find_first_not_of (' ', marker + 2);

    if (start == std::string::npos)
        return;

    const auto isQuoted = isAttribute || bytes[start] == '"';
    start += isQuoted && ! isAttribute ? 1 : 0;
    const auto end = isQuoted ? bytes.find ('"', start) : bytes.find_first_of (",}] \n", start);
    const auto& value = edgeValues[(size_t) random.nextInt ((int) edgeValues.size())];

    if (end != std::string::npos)
        bytes.replace (start, end - start, value);
}

} // namespace fendracor
