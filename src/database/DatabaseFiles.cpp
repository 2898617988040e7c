/*
 * Maps database names to `.sqlite` files in one directory and makes, lists, deletes or renames
 * those files along with SQLite's side files. `path` turns a name into a file name and `names`
 * reverses it, so the two must change together. Deleting and renaming expect a closed database,
 * and both stop at the first file that refuses.
 */
#include "database/DatabaseFiles.h"

#include <QDir>
#include <QUrl>

#include <algorithm>

namespace qv {

namespace {

constexpr QLatin1String ext(".sqlite");

// SQLite's write-ahead log, its shared-memory index and its rollback journal, each named after the
// main file.
const QStringList& sideSuffixes()
{
    static const QStringList suffixes{"-wal", "-shm", "-journal"};
    return suffixes;
}

} // namespace

ResponseOf<QString> setAsidePath(const QString& path, const QStringList& sideSuffixes)
{
    const QStringList suffixes = QStringList{""} + sideSuffixes;
    const auto isFree = [&suffixes](const QString& name) {
        return std::ranges::none_of(suffixes,
                                    [&name](const QString& suffix) { return QFile::exists(name + suffix); });
    };
    QString aside;
    // A number is taken if the file or one of its side files has it, so a leftover
    // `.unreadable-1-wal` alone moves the search on to 2, and files of two databases do not mix.
    for (int number = 1; aside.isEmpty() || !isFree(aside); ++number)
        aside = path + ".unreadable-" + QString::number(number);
    // The file itself goes first: until it has moved, the side files still belong to it.
    for (const QString& suffix : suffixes) {
        QFile file(path + suffix);
        if (file.exists() && !file.rename(aside + suffix))
            return Responses::error(file.errorString());
    }
    return Responses::of(aside);
}

QString DatabaseFiles::path(const QString& dbName) const
{
    // Names are made from e-mail addresses, which may hold path separators.
    QString fileName;
    for (const QChar character : dbName) {
        // The percent sign is encoded too, so that decoding in `names` gives back the same name:
        // `a/b%2F` becomes `a%2Fb%252F`.
        const bool isUnsafe =
            character.category() == QChar::Other_Control || QStringView(u"%/\\").contains(character);
        fileName += isUnsafe ? QString::fromLatin1(QUrl::toPercentEncoding(character)) : QString(character);
    }
    return _directory + u'/' + fileName + ext;
}

bool DatabaseFiles::exists(const QString& dbName) const
{
    return QFile::exists(path(dbName));
}

ResponseOf<QStringList> DatabaseFiles::names() const
{
    const QDir directory(_directory);
    if (!directory.isReadable())
        return Responses::error("The storage directory cannot be read.");
    QStringList names;
    for (const QString& file :
         directory.entryList({"*" + ext}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name))
        names << QUrl::fromPercentEncoding(file.chopped(ext.size()).toUtf8());
    return Responses::of(names);
}

bool DatabaseFiles::createPrivate(const QString& dbName) const
{
    QFile file(path(dbName));
    // `NewOnly` makes the check and the creation one step, so an existing database is refused and
    // not emptied.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

Response DatabaseFiles::remove(const QString& dbName) const
{
    // The main file goes first: should it refuse, its write-ahead log still holds committed rows.
    for (const QString& suffix : QStringList{""} + sideSuffixes()) {
        QFile file(path(dbName) + suffix);
        if (file.exists() && !file.remove())
            return Responses::error(file.errorString());
    }
    return Responses::success();
}

ResponseOf<QString> DatabaseFiles::setAside(const QString& dbName) const
{
    return setAsidePath(path(dbName), sideSuffixes());
}

} // namespace qv
