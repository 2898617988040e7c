#pragma once

#include <QString>

#include <map>
#include <vector>

namespace qv {

/// What a worker was asked to save and what it was told had been saved, one line each, written straight to
/// the file so that a kill loses no line that was reported.
///
///     try   contacts  K7-3   first_name  K7-3
///     done  contacts  K7-3   first_name  K7-3
///
/// A record is known by a text that it holds from its creation, or by "#" and its server id.
struct Save {
    QString table;
    QString key;
    QString field;
    QString value;
};

class JournalWriter {
public:
    explicit JournalWriter(const QString& path);
    ~JournalWriter();

    void write(const char* verb, const Save& save);
    void note(const QString& text);

private:
    int _file = -1;
};

/// The journal as a checker reads it: for each field of each record, the values that may stand there now.
struct Journal {
    static Journal read(const QString& path);

    struct Field {
        /// Every value tried, in order, and whether it was reported saved.
        std::vector<std::pair<QString, bool>> values;

        bool wasSaved() const;
        /// The last value reported saved, and every value tried after it had been tried.
        QStringList possible() const;
    };
    /// By table, key and field.
    std::map<std::tuple<QString, QString, QString>, Field> fields;
    long writes = 0;
};

} // namespace qv
