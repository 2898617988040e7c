/*
 * Loads an object's note fields and note texts on demand and keeps each list after its first
 * answer. Both loads go through `_load`, which differs only in the cache and statement it is
 * given. `clear` drops both lists and also outdates reads still under way.
 */
#include "models/QuickNotes.h"

#include "database/Dbhandler.h"

namespace qv {
namespace {

constexpr char fieldsOfObject[] = "SELECT f.field_name AS text FROM quick_note_fields f"
                                  " JOIN object_list o ON o.id = f.object_list_id"
                                  " WHERE o.database_table = ? ORDER BY f.id";
constexpr char notesOfObject[] = "SELECT n.note AS text FROM quick_note n"
                                 " JOIN quick_note_fields f ON f.id = n.quick_note_fields_id"
                                 " JOIN object_list o ON o.id = f.object_list_id"
                                 " WHERE o.database_table = ? AND n.status = 1 ORDER BY n.id";

} // namespace

QuickNotes::QuickNotes(QString obj, Dbhandler& db, const CallbackOwner& scope)
    : _obj(std::move(obj)), _db(db), _callbacks(&scope)
{}

void QuickNotes::loadFields(Texts done)
{
    _load(_fields, fieldsOfObject, std::move(done));
}

void QuickNotes::loadNotes(Texts done)
{
    _load(_notes, notesOfObject, std::move(done));
}

void QuickNotes::clear()
{
    _fields.reset();
    _notes.reset();
    ++_clearings;
}

void QuickNotes::_load(std::optional<QStringList>& cache, const char* statement, Texts done)
{
    // A loaded but empty list counts as loaded too, so an object without notes is not read again.
    if (cache)
        return done(*cache);
    // Holds `this` and a reference to one of its members, so it must not run once this object is
    // gone.
    const auto keep = [this, &cache, done = std::move(done),
                       clearings = _clearings](const ResponseOf<QueryResult>& found) {
        QStringList texts;
        for (const Value& row : found.data.rows)
            texts.append(row["text"].text());
        // If `clear` ran during the read, the count went from, say, 0 to 1 and the texts are not
        // kept. The caller still gets them.
        if (clearings == _clearings)
            cache = texts;
        done(texts);
    };
    _db.aquery({statement, {_obj}}, guarded(&_callbacks, keep), "StandardModel::quickNotes");
}

} // namespace qv
