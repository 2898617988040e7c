/*
 * Keeps a tab-separated record of saves that outlives a killed process, and reads it back for
 * checking. The writer hands each line straight to the system, and the reader gathers the lines
 * into fields with their tried and confirmed values.
 */
#include "kills/Journal.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace qv {

JournalWriter::JournalWriter(const QString& path)
    : _file(open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND, 0600))
{}

JournalWriter::~JournalWriter()
{
    close(_file);
}

void JournalWriter::write(const char* verb, const Save& save)
{
    // No part may hold a tab or a newline, since the reader takes only lines of exactly five parts
    // as saves.
    note(QStringList{verb, save.table, save.key, save.field, save.value}.join('\t'));
}

void JournalWriter::note(const QString& text)
{
    const QByteArray line = (text + '\n').toUtf8();
    // One call, so that a line is whole or missing.
    if (::write(_file, line.constData(), size_t(line.size())) != line.size())
        qFatal("The journal cannot be written");
}

Journal Journal::read(const QString& path)
{
    Journal journal;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return journal;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split('\t');
        if (parts.size() == 2 && parts[0] == "writes")
            journal.writes = parts[1].toLong();
        // Passes over free notes.
        if (parts.size() != 5)
            continue;
        auto& values = journal.fields[{parts[1], parts[2], parts[3]}].values;
        if (parts[0] == "try")
            values.emplace_back(parts[4], false);
        for (auto& [value, saved] : values) {
            if (parts[0] == "done" && value == parts[4])
                saved = true;
        }
    }
    return journal;
}

bool Journal::Field::wasSaved() const
{
    return std::ranges::any_of(values, [](const auto& value) { return value.second; });
}

// With A tried, B saved and C tried, the result is B and C. The value from before the first try is
// not included, so the answer is complete only once wasSaved() holds.
QStringList Journal::Field::possible() const
{
    QStringList possible;
    for (const auto& [value, saved] : values) {
        if (saved)
            possible.clear();
        possible.append(value);
    }
    return possible;
}

} // namespace qv
