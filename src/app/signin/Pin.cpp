/*
 * Turns a PIN into a text of four parts, `pbkdf2-sha256$rounds$salt$hash`, with salt and hash in
 * hex, and checks a PIN by building that text again.
 */
#include "app/signin/Pin.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <array>

namespace qv {
namespace {

constexpr int shortestPin = 4;
constexpr int iterations = 100000;
constexpr int hashBytes = 32;
constexpr QChar separator = u'$';

QString digestOf(const QString& pin, int rounds, const QByteArray& salt)
{
    const QByteArray hash =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, pin.toUtf8(), salt, rounds, hashBytes);
    return QStringList{"pbkdf2-sha256", QString::number(rounds), salt.toHex(), hash.toHex()}.join(separator);
}

} // namespace

bool validatePin(const QString& value)
{
    // Compares with '0' to '9' because `QChar::isDigit` would also accept the digits of other
    // scripts.
    return value.size() >= shortestPin && value.size() <= longestPin
           && std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString pinDigest(const QString& pin)
{
    // Four 32-bit numbers give a salt of 16 bytes.
    std::array<quint32, 4> salt{};
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return digestOf(pin, iterations, QByteArray(reinterpret_cast<const char*>(salt.data()), sizeof salt));
}

bool pinMatches(const QString& pin, const QString& digest)
{
    // The rounds come from the digest, so digests made with another count still match if
    // `iterations` changes.
    const int rounds = digest.section(separator, 1, 1).toInt();
    const QByteArray salt = QByteArray::fromHex(digest.section(separator, 2, 2).toLatin1());
    // An empty or malformed digest gives 0 rounds and is refused before anything is derived.
    return rounds > 0 && digestOf(pin, rounds, salt) == digest;
}

} // namespace qv
