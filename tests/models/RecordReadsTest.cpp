/*
 * Tests the reads around an event: which contacts an account offers, the account's address, and
 * the labels of records. The fixture adds two contacts to the shared directory, and offered()
 * compares the list with the separate count each time, so the two queries can't drift apart
 * unnoticed.
 */
#include "Directory.h"

#include "models/EventOffers.h"
#include "models/RecordLabels.h"

namespace qv {
namespace {

class AccountOffers : public Directory {
protected:
    AccountOffers()
    {
        // Al works at the clinic, below the hospital; Gone was deleted on the device.
        data.insert("contacts",
                    R"([{"first_name": "Gone", "last_name": "Adams", "status": 0, "contact_accounts_id": 1},
                                    {"first_name": "Al", "last_name": "Young", "contact_accounts_id": 2}])");
    }

    /// The names offered, with their count checked against them.
    QString offered(LocalId account, const Value::Items& attending = {})
    {
        const auto listed = await<QList<RelatedContact>>(
            [&](auto done) { offers.getRelatedContacts(account, attending, done); });
        const auto counted =
            await<qint64>([&](auto done) { offers.countRelatedContacts(account, attending, done); });
        EXPECT_FALSE(listed.error || counted.error) << listed.msg.toStdString() << counted.msg.toStdString();
        QStringList names;
        for (const RelatedContact& contact : listed.data)
            names.append(QString("%1:%2").arg(contact.id).arg(contact.label));
        EXPECT_EQ(counted.data, names.size());
        return names.join(", ");
    }

    EventOffers offers{data.db};
};

TEST_F(AccountOffers, AnAccountOffersItsLiveContactsAndThoseBelowItOnceEachLessThoseAttending)
{
    // Account 1 is the hospital. Its offer takes in the clinic's bob and Al, each once although
    // the clinic is linked below it twice, and the order is by last name, then first name. Account
    // 2 doesn't reach up to Ann. Account 3 has only Cy, who is attending, and account 9 doesn't
    // exist.
    const std::tuple<LocalId, Value::Items, const char*> cases[] = {
        {1, {}, "2:bob O'Neil, 8:Al Young, 1:Ann Young"},
        {1, {1, 8}, "2:bob O'Neil"},
        {2, {}, "2:bob O'Neil, 8:Al Young"},
        {3, {3}, ""},
        {9, {}, ""},
    };
    for (const auto& [account, attending, names] : cases)
        EXPECT_EQ(offered(account, attending), names) << account;
}

TEST_F(AccountOffers, AnAccountsAddressIsReadWhenTheAccountIsThere)
{
    // The directory's accounts have only a name, so the address columns are added here. Those left
    // unset come back as null and not as empty texts.
    data.run("ALTER TABLE contact_accounts ADD address_1 TEXT");
    data.run("ALTER TABLE contact_accounts ADD city TEXT");
    data.run("ALTER TABLE contact_accounts ADD address_2 TEXT");
    data.run("ALTER TABLE contact_accounts ADD state TEXT");
    data.run("ALTER TABLE contact_accounts ADD zip TEXT");
    data.run(
        "UPDATE contact_accounts SET address_1 = '1 Main St', city = 'Milton', zip = '53563' WHERE id = 2");
    const auto address = [&](LocalId account) {
        return await([&](auto done) { offers.getAccountAddress(account, done); });
    };
    EXPECT_EQ(address(2).data, json(R"({"address_1": "1 Main St", "address_2": null, "city": "Milton",
                                        "state": null, "zip": "53563"})"));
    EXPECT_EQ(address(9).msg, "Record not found.");
}

TEST_F(Directory, RecordsAreNamedByTheirLabelsAndAGoneOneByNothing)
{
    const auto labels = await<QStringList>([&](auto done) {
        readRecordLabels(
            data.db,
            {{"contacts", 1}, {"contact_accounts", 2}, {"contacts", 99}, {"users", 1}, {"nothing", 1}}, done);
    });
    // The labels keep the order of the request, and a blank holds the place of each reference that
    // yields none. That includes contact 99, who isn't there, and "nothing", which is no object.
    EXPECT_EQ(labels.data, QStringList({"Ann Young", "Clinic", "", "", ""}));
}

} // namespace
} // namespace qv
