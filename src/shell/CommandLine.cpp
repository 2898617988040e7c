/*
 * Turns the program's arguments into a `CommandLine`, or into an error text, and holds the help
 * text. Nothing is printed and nothing ends the program here: `help` and `version` are only flags
 * for the caller to act on.
 */
#include "shell/CommandLine.h"

#include <QCommandLineParser>

namespace qv {

ResponseOf<CommandLine> CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // The value names make these options take a value. The descriptions stay empty because `usage`
    // has the text.
    parser.addOptions({{"settings", {}, "FILE"}, {"storage", {}, "DIR"}, {"device", {}, "KIND"}});
    parser.addOptions({QCommandLineOption(QStringList{"h", "help"}), QCommandLineOption("version")});
    if (!parser.parse(arguments))
        return Responses::error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Responses::error("Unexpected argument '" + parser.positionalArguments().first() + "'.");

    // `value` gives an empty string for an option that is absent, so the paths need no test of
    // their own.
    CommandLine line{.settingsFile = parser.value("settings"),
                     .storageDirectory = parser.value("storage"),
                     .help = parser.isSet("help"),
                     .version = parser.isSet("version")};
    if (parser.isSet("device")) {
        const QString kind = parser.value("device");
        // The match is exact, so `Phone` is refused.
        if (kind != "phone" && kind != "tablet")
            return Responses::error("Unknown device '" + kind + "': use phone or tablet.");
        line.device = kind == "phone" ? phonePreset : tabletPreset;
    }
    return Responses::of(line);
}

QString CommandLine::usage()
{
    // Written by hand: a change to the options in `parse` or to the presets must be made here too.
    return R"(Usage: quorvane [options]
The offline client of the QuorVane service.

Options:
  --settings FILE        The deployment settings (default: settings.ini in the
                         user's configuration folder).
  --storage DIR          Where the databases are kept (default: the user's
                         application data folder).
  --device phone|tablet  Act as a phone (480 x 800 at 240 dpi) or as a tablet
                         (1024 x 768 at 160 dpi), whatever the real screen is.
  -h, --help             Show this help.
  --version              Show the version.

Escape is the back key and Ctrl+F the search key. Resize the window to turn the device.
)";
}

} // namespace qv
