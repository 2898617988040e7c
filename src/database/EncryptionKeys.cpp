/*
 * Keeps the installation's random key texts in a small settings file and derives the database keys
 * from them. `prepare` comes first: it leaves a usable file in place, replaces a missing or
 * damaged one, and reports an unreadable one without touching it. Loading then goes from `read`,
 * which fails when the file cannot be read, to `parse`, which fails when its content is damaged.
 * The file must last as long as the databases, since new texts give new keys.
 */
#include "database/EncryptionKeys.h"

#include "database/DatabaseFiles.h"
#include "support/Texts.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace qv {

namespace {

// Existing files and databases depend on these numbers: `parse` refuses texts of other lengths,
// and another `keyBytes` or `emailLength` can give other keys.
constexpr qsizetype keyBytes = 16;
constexpr qsizetype saltLength = 25;
constexpr qsizetype affixLength = 4;
constexpr qsizetype emailLength = 24;

/// The code's decimal digits, read as a hexadecimal number.
int hexToInt(QChar character)
{
    return QString::number(character.unicode()).toInt(nullptr, 16);
}

QString randomText(qsizetype length)
{
    constexpr QLatin1String alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@#!");
    QString text;
    while (text.size() < length)
        text += alphabet.at(QRandomGenerator::system()->bounded(alphabet.size()));
    return text;
}

void syncDirectory(const QString& directory)
{
    const int handle = ::open(QFile::encodeName(directory).constData(), O_RDONLY);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

Response keysError(const QString& message)
{
    Response error = Responses::error(message);
    error.kind = FailureKind::Keys;
    return error;
}

/// The file appears whole or not at all, and is on the disk before any database depends on it.
Response create(const QString& path)
{
    const QString directory = QFileInfo(path).absolutePath();
    QDir().mkpath(directory);
    // The random characters include no line break, space or equals sign, so each text comes back
    // whole from its line.
    const QByteArray settings =
        QString("cryptSalt=%1\nkeyPrefix=%2\nkeySuffix=%3\n")
            .arg(randomText(saltLength), randomText(affixLength), randomText(affixLength))
            .toLatin1();
    // A temporary file is its owner's alone, and renaming it never replaces another.
    QTemporaryFile file(path);
    const auto cannotMake = [&path](const QString& reason) {
        return keysError(QString("Cannot make the key file %1: %2").arg(path, reason));
    };
    if (!file.open() || file.write(settings) != settings.size() || !file.flush())
        return cannotMake(file.errorString());
    // The content must reach the disk before the rename, or a crash could leave the final name on
    // an empty file.
    if (::fsync(file.handle()) != 0)
        return cannotMake(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.rename(path))
        return cannotMake(file.errorString());
    // Up to here a failure lets the temporary file delete itself; from here on that would delete
    // the keys.
    file.setAutoRemove(false);
    // The new name is an entry in the directory, which needs a sync of its own to outlast a power
    // cut.
    syncDirectory(directory);
    return Responses::success();
}

QString setting(const QStringList& lines, const QString& name)
{
    for (const QString& line : lines) {
        if (line.startsWith(name + u'='))
            return line.sliced(name.size() + 1).trimmed();
    }
    return {};
}

} // namespace

QByteArray generateEncryptionKey(const QString& text)
{
    // Each byte takes a character and the one after it, so 16 bytes need 17 characters. Shorter
    // text is filled up with spaces, and what follows the 17th character has no effect.
    const QString source = text.leftJustified(keyBytes + 1);
    QByteArray key;
    // For a text that starts with `AB`, the codes 65 and 66 are read as 0x65 and 0x66, or 101 and
    // 102. The first byte is then 101 * 15 + 102 = 1617, cut to its low eight bits, 81.
    for (qsizetype i = 0; i < keyBytes; ++i)
        key += char((hexToInt(source[i]) * 15 + hexToInt(source[i + 1])) & 0xFF);
    return key;
}

ResponseOf<EncryptionKeys> EncryptionKeys::loadOrCreate(const QString& path)
{
    if (!QFile::exists(path)) {
        // Another process may have made it first.
        if (const Response made = create(path); made.error && !QFile::exists(path))
            return made;
    }
    return load(path);
}

ResponseOf<bool> EncryptionKeys::prepare(const QString& path)
{
    if (QFile::exists(path)) {
        // A file that cannot be read at this moment may hold the keys still: it and the databases stay.
        const ResponseOf<QByteArray> content = read(path);
        if (content.error)
            return content.outcome();
        if (!parse(path, content.data).error)
            return Responses::of(false);
        // The damaged file is renamed, which keeps it and frees the path for `loadOrCreate` to
        // make a new one.
        if (const auto aside = setAsidePath(path); aside.error)
            return aside.outcome();
    }
    if (const auto made = loadOrCreate(path); made.error)
        return made.outcome();
    return Responses::of(true);
}

ResponseOf<EncryptionKeys> EncryptionKeys::load(const QString& path)
{
    const ResponseOf<QByteArray> content = read(path);
    if (content.error)
        return content.outcome();
    return parse(path, content.data);
}

ResponseOf<QByteArray> EncryptionKeys::read(const QString& path)
{
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    // Checked after both steps, this catches a failed open as well as a read that broke off.
    // Otherwise `prepare` could take half a file for a damaged one and replace good keys.
    if (file.error() != QFile::NoError)
        return keysError(QString("Cannot read the key file %1: %2").arg(path, file.errorString()));
    return Responses::of(content);
}

ResponseOf<EncryptionKeys> EncryptionKeys::parse(const QString& path, const QByteArray& content)
{
    const QStringList lines = QString::fromLatin1(content).split(u'\n');
    const EncryptionKeys keys{setting(lines, "cryptSalt"), setting(lines, "keyPrefix"),
                              setting(lines, "keySuffix")};
    // A missing setting comes back empty and fails here like one that was cut short.
    if (keys.cryptSalt.size() != saltLength || keys.keyPrefix.size() != affixLength
        || keys.keySuffix.size() != affixLength)
        return keysError("The key file " + path + " is damaged.");
    return Responses::of(keys);
}

QByteArray EncryptionKeys::coreKey() const
{
    return generateEncryptionKey(cryptSalt);
}

QByteArray EncryptionKeys::userKey(const QString& email) const
{
    // The address goes in as it is spelled, so an account must be given with the same capitals
    // each time to get the same key.
    return generateEncryptionKey(md5(keyPrefix + email.left(emailLength) + keySuffix));
}

} // namespace qv
