/*
 * Runs the record picker against a signed-in journey whose service can be given extra records,
 * made to fail or cut off. A test opens the popup, searches the device and perhaps the server,
 * taps rows and saves. Each saved signal adds its selected item to a list, so Cancel shows as no
 * new entry. Much of the checking is about ids: a record has one on the server and another on the
 * device.
 */
#include "widgets/forms/RelPicker.h"

#include "driver/RecordJourney.h"

namespace qv {
namespace {

class RelPickerTest : public testing::Test, public RecordJourney {
protected:
    // A single choice is read from the event's "id", several from its "items". Call signIn()
    // first, as the tests do.
    RelPicker* showPicker(const QString& obj, const Value& data = {}, bool multiSelect = false)
    {
        auto* picker = show(new RelPicker(obj, "who", "Who", data, RelPicker::FieldType::Input, multiSelect));
        QObject::connect(picker, &RelPicker::saved,
                         [this](const ACEvent& event) { picks.append(event.selectedItem); });
        return picker;
    }

    // Leaves the popup open on the results, so the caller still has to tap rows and save.
    void searchServer(const QString& term)
    {
        tap("Who");
        fill("Search", term);
        tap("Continue search on server");
    }

    QList<Value> picks;
};

TEST_F(RelPickerTest, LooksUpItsLabelAndSearchesTheDevice)
{
    signIn();
    const LocalId id = localId("contacts", alice);
    const RelPicker* picker = showPicker("contacts", Value::record({{"who", id}}));
    // The record holds only an id, so this text can show only if the picker looked the name up.
    tap("Alice Hartman");
    EXPECT_TRUE(shows("14 results found on device."));
    // Under an empty search text the server search is not offered.
    EXPECT_FALSE(shows("Continue search on server"));
    fill("Search", "hartm");
    EXPECT_TRUE(shows("1 result found on device."));
    tap("Cancel");
    EXPECT_EQ(picker->dbvalue(), id);
    EXPECT_TRUE(picks.isEmpty());

    tap("Who");
    // Saving with no row ticked clears the field and is announced as id 0, unlike Cancel, which
    // kept Alice.
    tap("Save");
    EXPECT_THAT(picks, testing::ElementsAre(json(R"({"id": 0, "value": "", "items": []})")));
    EXPECT_EQ(picker->text(), "");
}

TEST_F(RelPickerTest, AUserFromTheServerIsAnnouncedByServerId)
{
    const ServerId zoe =
        backend.service.insert("users", {{"first_name", "Zoe"}, {"last_name", "Quill"}, {"status", "2"}},
                               qvservice::Reach::OnRequest);
    signIn();
    showPicker("users");
    searchServer("Zoe");
    tap("Zoe Quill");
    tap("Save");
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0]["id"].integer(), zoe);
    // The event carries the server id, yet by now the user also has an id on the device.
    EXPECT_NE(localId("users", zoe), 0);
}

TEST_F(RelPickerTest, SeveralRowsFromServerAndDeviceAllGetLocalIds)
{
    const ServerId ally = backend.service.insert(
        "contacts", {{"first_name", "Alicia"}, {"last_name", "Zane"}}, qvservice::Reach::OnRequest);
    signIn();
    showPicker("contacts", {}, true);
    searchServer("Alic");
    EXPECT_TRUE(shows("2 results found on device and server."));
    tap("Alice Hartman");
    tap("Alicia Zane");
    tap("Save");
    ASSERT_EQ(picks.size(), 1);
    // The row from the device and the one from the server both come back with local ids.
    EXPECT_EQ(picks[0]["items"].at(0)["value"].integer(), localId("contacts", alice));
    EXPECT_EQ(picks[0]["items"].at(1)["value"].integer(), localId("contacts", ally));
}

TEST_F(RelPickerTest, TicksStayWithTheirRecordsAcrossSearches)
{
    signIn();
    showPicker("contacts", {}, true);
    tap("Who");
    fill("Search", "hartm");
    tap("Alice Hartman");
    fill("Search", "okaf");
    tap("Benjamin Okafor");
    fill("Search", "Otto");
    tap("Continue search on server");
    tap("Ottoline Vance");
    // Under the empty text every device record shows: a tap there unticks what an earlier search ticked.
    fill("Search", "");
    tap("Benjamin Okafor");
    tap("Save");
    ASSERT_EQ(picks.size(), 1);
    const Value items = picks[0]["items"];
    // Three records were ticked, and the second tap on Benjamin took one away.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0)["value"].integer(), localId("contacts", alice));
    EXPECT_EQ(items.at(1)["label"].text(), "Ottoline Vance");
    EXPECT_NE(items.at(1)["value"].integer(), 0);
    // "qv_id" holds the server's id of the record and "value" the local one, so mapping the first
    // has to give the second.
    EXPECT_EQ(items.at(1)["value"].integer(), localId("contacts", items.at(1)["qv_id"].integer()));

    // A new opening starts without ticks, and Cancel keeps none.
    tap("Who");
    tap("Alice Hartman");
    tap("Cancel");
    tap("Who");
    tap("Save");
    ASSERT_EQ(picks.size(), 2);
    EXPECT_EQ(picks[1]["items"].size(), 0);
}

TEST_F(RelPickerTest, SaysWhenTheServerCannotBeSearchedOrFetchedFrom)
{
    signIn();
    showPicker("contacts");
    // Only the fetch of a single record fails; the search still lists Ottoline, and the error
    // comes on saving.
    backend.service.failWith("getOne", "Not now");
    searchServer("Otto");
    tap("Ottoline Vance");
    tap("Save");
    EXPECT_TRUE(shows("Error"));
    tap("OK");
    ASSERT_EQ(picks.size(), 1);
    // The pick is still announced, but with id 0, as there is no local record to point to.
    EXPECT_EQ(picks[0]["id"].integer(), 0);

    goOffline();
    searchServer("Alice");
    EXPECT_TRUE(shows("You must be connected to the internet to search on the server."));
    // Offline, the message comes with the device results still on show.
    EXPECT_TRUE(shows("Alice Hartman"));
}

} // namespace
} // namespace qv
