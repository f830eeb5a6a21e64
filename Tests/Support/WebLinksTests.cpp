/*
 * Checks which addresses are passed to the browser and in what form, with BrowserRecorder noting
 * what would be opened.
 */
#include "Support/WebLinks.h"

#include "Harness/Harness.h"

namespace fendracor
{
namespace
{

TEST (WebLinks, OpensOnlyWebAddresses)
{
    const BrowserRecorder browser;

    for (const auto* address : { "", "https://", "file:///etc/passwd", "/bin/sh", "javascript:x//https://a" })
        EXPECT_FALSE (openWebAddress (address)) << address;

    EXPECT_FALSE (openWebAddress (pageOnSite ("", "/manual/")));
    EXPECT_TRUE (openWebAddress (pageOnSite ("https://site.example/", "/manual/?a=1&b=%20#top")));
    EXPECT_EQ (browser.opened.joinIntoString (" "), "https://site.example/manual/?a=1&b=%20#top");
}

TEST (WebLinks, NothingInAnAddressCanReachAShell)
{
    const BrowserRecorder browser;
    EXPECT_TRUE (openWebAddress ("http://a/$(x)`y`\" \\\n"));
    // Characters special to a shell arrive percent-encoded, such as "$" as %24 and the line break
    // as %0A.
    EXPECT_EQ (browser.opened[0], "http://a/%24%28x%29%60y%60%22%20%5C%0A");
}

} // namespace
} // namespace fendracor
