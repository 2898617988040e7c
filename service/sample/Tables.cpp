/*
 * Describes the sample company's tables as plain values; nothing is read or stored here. Small
 * helpers make one field each, `group` stamps a group name on a list of them, and `columns` joins
 * such lists and adds the common columns. Larger tables call `columns` themselves, while simpler
 * ones go through `plain`. `companyTables` puts the results in order. Relations are given as table
 * names, so accounts and contacts can point at each other and the table functions can run in any
 * order.
 */
#include "service/sample/Tables.h"

#include <algorithm>

namespace qvservice {

namespace {

using Fields = std::vector<Field>;
using Text = const std::string&;

// The type of `id` and of whatever `relation` makes, so that a key and the columns that point at
// it match.
constexpr char integer[] = "int(11)";
// Flags made with this hold the words No and Yes, whereas `status`, `is_core` and `is_default` are
// `tinyint(1)`.
constexpr char yesOrNo[] = "enum('No','Yes')";

// `length` goes into the database type only: `text("zip", "ZIP Code", 10)` gives `varchar(10)`.
// `type` is independent of it, so the account's email can be a "textbox" and still be stored as
// `varchar(100)`.
Field text(Text name, Text label, int length, Text type = "text")
{
    return {name, label, type, "varchar(" + std::to_string(length) + ")"};
}

// Numbers are kept as text of up to 20 characters, so leading zeros, spaces and punctuation
// survive.
Field phone(Text name, Text label)
{
    return text(name, label, 20, "phone");
}

// The column holds an id from `table`, hence the integer type. Only `type` differs between uses:
// "select" by default, "View" in the history group, "None" for the common columns and "hidden"
// through `link`.
Field relation(Text name, Text label, Text table, Text type = "select")
{
    return {.name = name, .label = label, .type = type, .dbtype = integer, .relation = table};
}

// Leaves the label empty and sets no relation. An id column made this way, such as the user's
// `levels_id`, is a bare number; use `link` where the table it points at has to be known.
Field hidden(Text name, Text dbtype)
{
    return {name, {}, "hidden", dbtype};
}

// Like `hidden`, but with the relation kept: `link("events_id", "events")` is an `int(11)` without
// a label that still names `events`.
Field link(Text name, Text table)
{
    return relation(name, {}, table, "hidden");
}

// Changes its own copy and returns it, so it can be wrapped around a field in the middle of a
// list.
Field required(Field field)
{
    field.required = true;
    return field;
}

// Overwrites a group that the fields already had, so the outermost call wins. Their order stays as
// given.
Fields group(Text name, Fields fields)
{
    // The loop needs the reference: a copy in each turn would take the name and be thrown away.
    for (Field& field : fields)
        field.group = name;
    return fields;
}

// Shared by accounts, contacts and the address table, so a field that is added or renamed here
// changes all three.
Fields address()
{
    return group("Address",
                 {text("address_1", "Address", 100), text("address_2", "Address 2", 100),
                  text("city", "City", 60), text("state", "State", 2), text("zip", "ZIP Code", 10)});
}

// The three names are also among the common columns, so `columns` leaves its own versions out.
// What a table gains by this group is the type "View" in place of "None", and a group name.
Fields history()
{
    return group("Record History", {{"added_date", "Added", "View", "datetime"},
                                    {"last_modified_on", "Last Modified", "View", "timestamp"},
                                    relation("last_modified_by", "Modified By", "users", "View")});
}

/// The groups' fields between the columns that every table has.
std::vector<Column> columns(const std::vector<Fields>& groups)
{
    // `id` leads in each table, ahead of the groups.
    std::vector<Column> all{Field{"id", "ID", "None", integer}};
    // Only the common columns below are checked for duplicates. Names must therefore differ across
    // the groups that a table passes in.
    for (const Fields& fields : groups)
        all.insert(all.end(), fields.begin(), fields.end());
    for (const Field& common : Fields{{"status", "Status", "None", "tinyint(1)"},
                                      {"added_date", "Added", "None", "datetime"},
                                      {"last_modified_on", "Last Modified", "None", "timestamp"},
                                      relation("last_modified_by", "Modified By", "users", "None")}) {
        // The table's own definition wins, by name alone. For accounts `history` has supplied
        // three of the four, so only `status` is added; for users none is there yet, and all four
        // are.
        if (std::ranges::find(all, common.name, &Column::name) == all.end())
            all.emplace_back(common);
    }
    return all;
}

/// A table without a form of its own.
Table plain(Id id, Text name, Text singular, Text plural, const Fields& fields)
{
    // The first field stands where other tables give their naming columns, such as `name` or
    // `subject`. So `fields` must not be empty, and its order matters: with `title` first,
    // bookmarks go by their title. The braces around `fields` pass it to `columns` as one single
    // group.
    return {id, name, singular, plural, {fields.front().name}, columns({fields})};
}

// Used for `object_permissions` and `list_views`; the other tables keep the default of `listed`.
Table unlisted(Table table)
{
    table.listed = false;
    return table;
}

Table users()
{
    // The five ids are bare integers without a relation. `accounts_id` is not the
    // `contact_accounts_id` of other tables, which relates to a table in this list.
    const Fields fields{text("first_name", "First Name", 50), text("last_name", "Last Name", 50),
                        text("email", "Email", 100),          hidden("levels_id", integer),
                        hidden("accounts_id", integer),       hidden("regions_id", integer),
                        hidden("offices_id", integer),        hidden("business_lines_id", integer)};
    // The value after the columns is given for this table alone; the others leave that member at
    // its default.
    return {1, "users", "User", "Users", {"first_name", "last_name"}, columns({fields}), "quorvane_core"};
}

Table accounts()
{
    // `contact_accounts_id` relates the table to itself: an account's parent is another row of
    // `contact_accounts`.
    const Fields details{required(text("name", "Name", 100)),
                         {"account_type", "Type", "select",
                          "enum('Hospital','Physician Practice','Clinic','Skilled Nursing','Assisted Living',"
                          "'Rehabilitation','Other')"},
                         relation("contact_accounts_id", "Parent Account", "contact_accounts"),
                         relation("primary_referring_person", "Primary Referrer", "contacts"),
                         relation("users_id", "Owner", "users")};
    const Fields reach{phone("phone_1", "Phone"), phone("phone_2", "Second Phone"),
                       phone("telephone2", "After Hours"), phone("fax", "Fax"),
                       text("email", "Email", 100, "textbox")};
    // `annual_revenue` names its members because `level` lies beyond the four that the short form
    // fills in order. It is the one field here that sets a level.
    const Fields profile{text("npi", "NPI", 10),
                         {"rating", "Rating", "radio", "enum('Key','Growing','Prospect')"},
                         {"beds", "Beds", "integer", "smallint(5)"},
                         {"service_lines", "Service Lines", "checkboxes",
                          "set('Home Health','Hospice','Palliative Care','Private Duty')"},
                         {.name = "annual_revenue",
                          .label = "Annual Revenue",
                          .type = "number",
                          .dbtype = "decimal(12,2)",
                          .level = 3},
                         {"notes", "Notes", "text area", "text"}};
    // The order of the groups is the order of the columns, with `id` before them and `status`
    // after.
    return {2,
            "contact_accounts",
            "Account",
            "Accounts",
            {"name"},
            columns({group("Account Details", details), group("Phone and Email", reach), address(),
                     group("Referral Profile", profile), history()})};
}

Table contacts()
{
    // Both naming columns are required here, unlike those of a user.
    const Fields details{required(text("first_name", "First Name", 50)),
                         required(text("last_name", "Last Name", 50)),
                         text("title", "Title", 80),
                         {"contact_type", "Type", "list",
                          "enum('Physician','Nurse','Case Manager','Social Worker','Administrator','Other')"},
                         relation("contact_accounts_id", "Account", "contact_accounts"),
                         relation("users_id", "Owner", "users")};
    const Fields reach{phone("work", "Work Phone"),
                       phone("mobile", "Mobile"),
                       text("email", "Email", 100),
                       {"preferred_contact", "Prefers", "radio", "enum('Phone','Email','In Person')"}};
    // A `set` column can hold several of its values at once and an `enum` column just one. That is
    // why `best_days` is a set, while `preferred_contact` above is an enum.
    const Fields profile{
        text("npi", "NPI", 10),
        {"best_days", "Best Days", "checks", "set('Monday','Tuesday','Wednesday','Thursday','Friday')"},
        {"birthday", "Birthday", "date", "date"},
        {"notes", "Notes", "textarea", "text"}};
    return {3,
            "contacts",
            "Contact",
            "Contacts",
            {"first_name", "last_name"},
            columns({group("Contact Details", details), group("Phone and Email", reach), address(),
                     group("Profile", profile), history()})};
}

// Events point at their series through `events_series_id`; the series keeps no list of them.
// `start` includes a time of day, whereas `end` is a date only.
Table series()
{
    return plain(4, "events_series", "Event Series", "Event Series",
                 {hidden("type", "varchar(10)"), hidden("on_type", "varchar(10)"),
                  hidden("on_days", "varchar(80)"), hidden("every", integer), hidden("on_month", integer),
                  hidden("on_day", integer), hidden("start", "datetime"), hidden("end", "date"),
                  hidden("sequence", integer), hidden("notify", yesOrNo)});
}

Table events()
{
    const Fields details{
        {"category", "Event Type", "select",
         "enum('In-Service','Sales Call','Meeting','Lunch','Phone Call','Conference')"},
        required(text("subject", "Subject", 150)),
        required({"start", "Start", "datetime", "datetime"}),
        required({"end", "End", "datetime", "datetime"}),
        {"all_day", "All Day", "select", yesOrNo},
        relation("contact_accounts_id", "Account", "contact_accounts"),
        text("location", "Location", 100),
        {"in_service_type", "In-Service Topic", "select",
         "enum('General','Fall Prevention','Hospice Eligibility','Wound Care')"},
        {"importance", "Importance", "select", "enum('Normal','High','Low')"},
        {"show_time_as", "Show Time As", "select", "enum('Busy','Free','Tentative','Out of Office')"},
        {"complete", "Complete", "radio", yesOrNo},
        relation("users_id", "Owner", "users")};
    // The column is called `notes` as in accounts and contacts, but here it is required and
    // labelled as the purpose.
    const Fields notes{required({"notes", "Event Purpose", "textarea", "text"}),
                       {"next_action_step", "Next Action Step", "textarea", "text"}};
    // These fields belong to no group and have no label. An event and an expense can point at each
    // other, through `expenses_id` here and `events_id` in `expenses`, so code that links the two
    // has both columns to keep in step.
    const Fields others{hidden("complete_date", "datetime"), hidden("notify", yesOrNo),
                        link("events_series_id", "events_series"), link("expenses_id", "expenses")};
    return {5,        "events",    "Event",
            "Events", {"subject"}, columns({group("Event Details", details), group("Notes", notes), others})};
}

// There is one column for a contact and one for a user, and neither is required, so a row can
// leave either out.
Table attendees()
{
    return plain(6, "events_attendees", "Attendee", "Attendees",
                 {link("events_id", "events"), link("contacts_id", "contacts"), link("users_id", "users"),
                  hidden("accepted", "varchar(20)"), hidden("comments", "text"),
                  hidden("invited_date", "datetime"), hidden("answer_date", "datetime")});
}

// `notes` comes first so that `plain` takes it, and not one of the ids, as the naming column.
Table actionSteps()
{
    return plain(7, "events_action_steps", "Action Step", "Action Steps",
                 {hidden("notes", "text"), hidden("category", "varchar(40)"), hidden("date", "datetime"),
                  link("events_id", "events"), link("events_series_id", "events_series")});
}

Table expenses()
{
    const Fields details{required({"date_of_expense", "Date", "date", "date"}),
                         {"category", "Category", "select",
                          "enum('Meals','Mileage','Marketing Materials','Parking','Lodging','Other')"},
                         required({"amount", "Amount", "number", "decimal(10,2)"}),
                         required({"business_purpose", "Business Purpose", "textarea", "text"}),
                         relation("contact_accounts_id", "Account", "contact_accounts"),
                         {"approved", "Approval", "Plain", "enum('N/A','Yes','No')"}};
    // `users_id` and `approved_by` both relate to `users`, so only the column name tells the two
    // people apart.
    const Fields others{link("users_id", "users"), link("events_id", "events"), link("approved_by", "users"),
                        hidden("approved_on", "datetime"), hidden("reason_not_approved", "varchar(255)")};
    return {8,          "expenses",           "Expense",
            "Expenses", {"business_purpose"}, columns({group("Details", details), others})};
}

// Distances have two decimals here but are whole numbers in `mileage`: 12.50 fits this table and
// would lose its fraction in the other.
Table expenseMileage()
{
    return plain(9, "expenses_mileage", "Expense Mileage", "Expense Mileage",
                 {{"miles", "Miles Traveled", "number", "decimal(10,2)"},
                  {"start", "Beginning Mileage", "number", "decimal(10,2)"},
                  {"end", "Ending Mileage", "number", "decimal(10,2)"},
                  link("expenses_id", "expenses")});
}

// `last_modified_on` is defined here with the type "timestamp", so `columns` does not add its own.
// The result has nine columns: `id`, the five fields below, then `status`, `added_date` and
// `last_modified_by`.
Table mileage()
{
    return plain(11, "mileage", "Mileage Entry", "Mileage",
                 group("Mileage", {required({"date", "Date", "date", "date"}),
                                   {"beginning_mileage", "Beginning Mileage", "integer", "int(7)"},
                                   {"ending_mileage", "Ending Mileage", "integer", "int(7)"},
                                   {"last_modified_on", "Last Modified", "timestamp", "timestamp"},
                                   link("users_id", "users")}));
}

Table referrals()
{
    // `referral_status` is the outcome that the user picks. It does not stand in for the common
    // `status`, which `columns` still appends because the names differ.
    const Fields details{{"referral_status", "Status", "select", "enum('Pending','Admit','Non-Admit')"},
                         text("reference", "Reference", 12, "plain"),
                         relation("contacts_id", "Referred By", "contacts"),
                         relation("contact_accounts_id", "Account", "contact_accounts"),
                         {"service_line", "Service Line", "select",
                          "enum('Home Health','Hospice','Palliative Care','Private Duty')"},
                         {"date_entered", "Received", "date", "date"},
                         relation("users_id", "Owner", "users")};
    const Fields outcome{{"soc_date", "Start of Care", "date", "date"},
                         {"reject_date", "Declined On", "date", "date"},
                         text("reject_reason", "Reason Declined", 100)};
    return {
        12,          "referrals",   "Referral",
        "Referrals", {"reference"}, columns({group("Referral Details", details), group("Outcome", outcome)})};
}

Table addresses()
{
    // A copy of the shared group, which can be extended without touching accounts or contacts. The
    // five fields from `address` keep their group name and the seven added ones have none; with
    // `id` and the four common columns that makes 17.
    Fields fields = address();
    fields.insert(fields.end(),
                  {hidden("zip4", "varchar(4)"), hidden("lat", "double"), hidden("lon", "double"),
                   hidden("hash", "varchar(32)"), hidden("mq_link_id", "bigint(20)"),
                   hidden("last_geocoded_on", "datetime"), link("added_by", "users")});
    // `address_1` is still the first field, so it becomes the naming column. Adding the extra
    // fields in front would change that.
    return plain(17, "address", "Address", "Addresses", fields);
}

} // namespace

// Ids are written out by hand and run from 1 to 23 in list order. They do not follow from the
// position, so a new table needs an unused id of its own, and moving an entry leaves its id as it
// was.
std::vector<Table> companyTables()
{
    // Built afresh on each call, and the caller owns the result.
    return {
        users(),
        accounts(),
        contacts(),
        series(),
        events(),
        attendees(),
        actionSteps(),
        expenses(),
        expenseMileage(),
        plain(10, "trans_contacts", "Expense Contact", "Expense Contacts",
              {hidden("amount", "decimal(10,2)"), link("expenses_id", "expenses"),
               link("contacts_id", "contacts")}),
        mileage(),
        referrals(),
        plain(13, "bookmark_folders", "Bookmark Folder", "Bookmark Folders",
              {text("name", "Name", 80), link("sub_of", "bookmark_folders"), link("users_id", "users")}),
        plain(14, "bookmarks", "Bookmark", "Bookmarks",
              {text("title", "Title", 150), hidden("url", "varchar(255)"), hidden("object", "varchar(60)"),
               link("bookmark_folders_id", "bookmark_folders"), link("users_id", "users")}),
        plain(15, "quick_note_fields", "Quick Note Field", "Quick Note Fields",
              {hidden("field_name", "varchar(60)"), link("object_list_id", "object_list")}),
        plain(16, "quick_note", "Quick Note", "Quick Notes",
              {text("note", "Note", 255), link("quick_note_fields_id", "quick_note_fields")}),
        addresses(),
        plain(18, "object_address", "Address Link", "Address Links",
              {link("object_id", "events"), link("address_id", "address")}),
        plain(19, "contact_accounts_parents", "Parent Account", "Parent Accounts",
              {link("contact_accounts_id", "contact_accounts"), link("parents_id", "contact_accounts")}),
        // Here and in the permissions `object_id` is a server id on the device too: no relation.
        plain(20, "scoutrel_added_targets", "Target", "Targets",
              {hidden("object", "varchar(60)"), hidden("object_id", integer),
               hidden("priority", "varchar(1)"), hidden("rdq_target_id", integer)}),
        unlisted(plain(
            21, "object_permissions", "Permission", "Permissions",
            {hidden("object", "varchar(60)"), hidden("object_id", integer), link("users_id", "users")})),
        unlisted(plain(22, "list_views", "List View", "List Views",
                       {text("name", "Name", 80), hidden("object", integer), link("users_id", "users"),
                        hidden("is_core", "tinyint(1)"), hidden("is_default", "tinyint(1)"),
                        hidden("config", "json")})),
        plain(23, "list_views_default", "Default List View", "Default List Views",
              {link("list_views_id", "list_views"), link("object_list_id", "object_list"),
               link("users_id", "users")}),
    };
}

} // namespace qvservice
