/*
 * Adds the saved list views and the quick notes. A view starts from the columns common to its
 * object, lays its own JSON over them and is stored as text; the first view of each object becomes
 * the default. Quick notes hang from a field record that says which table and field they are for.
 * None of this reads the sample's accounts or contacts, but the store must know the tables, whose
 * ids are looked up by name.
 */
#include "service/Json.h"
#include "service/sample/Seeder.h"

#include <span>

namespace qvservice {

namespace {

constexpr char accountColumns[] = R"({
    "fields": ["name", "account_type", "phone_1", "address_1", "city"],
    "order": {"name": "ASC"}})";
constexpr char contactColumns[] = R"({
    "fields": ["first_name", "last_name", "contact_accounts_id", "work", "mobile", "city"],
    "order": {"last_name": "ASC", "first_name": "ASC"}})";

struct View {
    const char* name;
    /// What sets it apart from the plain list of its object.
    const char* config;
};

constexpr View accountViews[] = {
    {"My Accounts", R"({"view_type": "1"})"},
    {"All Accounts", R"({"fields": ["name", "account_type", "phone_1", "city", "users_id"]})"},
    {"Hospitals", R"({"fields": ["name", "beds", "phone_1", "address_1", "city"], "conditions":
        {"account_type": {"col": "account_type", "oper": "equals", "val": "Hospital"}}})"},
    {"Priority Targets", R"({"tw": {"name_filter": "1", "name_op": "="},
        "order": {"__scoutrel_priority": "ASC", "name": "ASC"}})"},
    {"Team Accounts", R"({"fields": ["name", "users_id", "phone_1", "city"], "view_type": "2",
        "vt3-users": [], "vt3-types": ["1"], "vt3-regions": ["1"]})"},
};

constexpr View contactViews[] = {
    {"My Contacts", R"({"view_type": "1"})"},
    {"All Contacts", "{}"},
    {"Physicians", R"({"fields": ["first_name", "last_name", "title", "contact_accounts_id", "work"],
        "conditions": {"contact_type": [{"col": "contact_type", "oper": "equals", "val": "Physician"}]}})"},
    {"Recently Added", R"({"fields": ["first_name", "last_name", "contact_accounts_id", "added_date"],
        "range": {"type": "day-last-90", "col": "added_date"}, "order": {"added_date": "DESC"}})"},
};

/// The first view is the company's default.
void addViews(Seeder& seeder, const std::string& table, const char* columns, std::span<const View> views)
{
    const std::string object = std::to_string(seeder.store.table(table).id);
    for (const View& view : views) {
        Json config = Json::parse(columns);
        // The view's keys win over the common ones, so the order of these two steps matters.
        // Hospitals brings its own fields and conditions and keeps the order by name, while All
        // Contacts is an empty object and stays the plain list.
        config.update(Json::parse(view.config));
        // Compares addresses, so view has to be a reference into the span; a copy would never
        // match. An empty span is fine, as the loop then never reaches front.
        const bool isDefault = &view == &views.front();
        const Row stored = seeder.add("list_views", {{"name", view.name},
                                                     {"object", object},
                                                     {"is_core", "1"},
                                                     {"is_default", isDefault ? "1" : "0"},
                                                     {"config", jsonText(config)}});
        // The default is kept in two places, the flag above and this record, and the two have to
        // agree. The record needs the id of the stored view, so it comes second.
        if (isDefault)
            seeder.add("list_views_default",
                       {{"list_views_id", stored.at("id")}, {"object_list_id", object}});
    }
}

void addQuickNotes(Seeder& seeder, const std::string& table, const std::string& fieldName,
                   std::initializer_list<const char*> notes)
{
    // Stored before the notes, since each of them points at its id.
    const Row field =
        seeder.add("quick_note_fields", {{"field_name", fieldName},
                                         {"object_list_id", std::to_string(seeder.store.table(table).id)}});
    for (const char* note : notes)
        seeder.add("quick_note", {{"note", note}, {"quick_note_fields_id", field.at("id")}});
}

} // namespace

void addListViewsAndQuickNotes(Seeder& seeder)
{
    addViews(seeder, "contact_accounts", accountColumns, accountViews);
    addViews(seeder, "contacts", contactColumns, contactViews);
    addQuickNotes(seeder, "events", "next_action_step",
                  {"Left brochures at the front desk.", "Follow up by phone next week.",
                   "Send the latest outcomes report.", "Schedule an in-service for the nursing staff."});
    // These repeat purposes from the spendings table word for word, so that the sample expenses
    // look as if picked from them. Change both together.
    addQuickNotes(seeder, "expenses", "business_purpose",
                  {"Lunch with the discharge planning team", "Refreshments for an in-service",
                   "Parking for a hospital visit"});
    addQuickNotes(seeder, "contacts", "notes",
                  {"Prefers visits before 10 AM.", "Book through the office manager."});
}

} // namespace qvservice
