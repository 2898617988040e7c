/*
 * Checks that text from a field stays data inside a tel, mailto or maps link: characters that
 * could start a query, a fragment or a new line come out percent-encoded.
 */
#include "widgets/controls/Links.h"

#include "kit/TestDevice.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Links, KeepAFieldsTextFromChangingTheLink)
{
    // One base address ends in a slash and the other does not; the expected links below show a
    // single slash after the host for both.
    const Settings settings{.appleMapsUrl = "https://apple.test/", .webMapsUrl = "https://web.test"};
    TestDevice apple;
    // This system name selects the Apple address; a default TestDevice gets the web one.
    apple.system = "iPhone OS 17.1";

    const std::pair<QUrl, const char*> cases[] = {
        {telephoneLink("+1 (555) 010-2000"), "tel:+1%20(555)%20010-2000"},
        {telephoneLink("*21*555#;ext=1?x"), "tel:%2A21%2A555%23%3Bext%3D1%3Fx"},
        {telephoneLink("//evil.test/"), "tel:%2F%2Fevil.test%2F"},
        {mailLink("ann+crm@x.test"), "mailto:ann+crm@x.test"},
        {mailLink("a@x.test,b@y.test?bcc=c\r\n"), "mailto:a@x.test%2Cb@y.test%3Fbcc%3Dc%0D%0A"},
        {mapsLink("1 O'Hare & Co #2+, Zürich 5%", TestDevice(), settings),
         "https://web.test/maps?q=1%20O'Hare%20%26%20Co%20%232%2B%2C%20Z%C3%BCrich%205%25"},
        {mapsLink("12 Main St", apple, settings), "https://apple.test/?q=12%20Main%20St"},
    };
    for (const auto& [link, expected] : cases)
        EXPECT_STREQ(link.toEncoded().constData(), expected);
}

} // namespace
} // namespace qv
