// manager-setup --edition 2.2|1.4|1.2|1.2b --dir <folder> --admin <name>
//               [--password-file <file>]
// Makes a new installation; the administrator's password comes from the file or
// from standard input, never from the command line (it would show in process lists).

#include "data/EditionProfile.h"
#include "data/Installation.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>
#include <cstdio>
#include <optional>

namespace {

// Reads the options, checks the edition, collects the password and asks the data layer to create
// the installation. Each step ends the program with a message on failure, and createInstallation
// comes last, so a mistake in the options or a missing password is reported before it is called.
// Wrong options and unusable editions return one exit code; a missing password or a failed
// creation returns the other.
constexpr int exitFailed = 1;
constexpr int exitUsage = 2;

void say(const QString& text) {
    // Messages go to stderr, including the one for success, so standard output stays empty.
    QTextStream(stderr) << text << Qt::endl;
}

int usage(const QString& problem) {
    say(problem);
    say(QStringLiteral("usage: manager-setup --edition 2.2|1.4|1.2|1.2b --dir <folder> "
                       "--admin <name> [--password-file <file>]"));
    return exitUsage;
}

// "--option value" pairs; nullopt (with the problem named) for anything else.
std::optional<QMap<QString, QString>> parseOptions(const QStringList& arguments, QString* problem) {
    static const QStringList options{"--edition", "--dir", "--admin", "--password-file"};
    QMap<QString, QString> values;
    // Starts after the program name and moves on by a pair at a time. With "--dir" as the last
    // argument, i + 1 is past the end and the option is rejected.
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        const QString& option = arguments[i];
        if (!options.contains(option) || i + 1 >= arguments.size()) {
            *problem = QStringLiteral("Unknown option or missing value: %1").arg(option);
            return std::nullopt;
        }
        // An option given twice keeps its last value.
        values.insert(option, arguments[i + 1]);
    }
    for (const char* required : {"--edition", "--dir", "--admin"}) {
        // value() gives an empty string for a missing key, so a missing option and an empty one
        // are refused alike.
        if (values.value(required).isEmpty()) {
            *problem = QStringLiteral("Missing %1").arg(QLatin1String(required));
            return std::nullopt;
        }
    }
    return values;
}

// Only line ends at the very end are removed: "pw \r\n" becomes "pw " with its space, since spaces
// may belong to the password.
QString withoutLineEnd(QString text) {
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) {
        text.chop(1);
    }
    return text;
}

QString readPassword(const QString& passwordFile) {
    QFile file(passwordFile);
    // Without a file name the password comes from standard input, which is read to its end and not
    // just to the first line.
    const bool opened = passwordFile.isEmpty() ? file.open(stdin, QIODevice::ReadOnly)
                                               : file.open(QIODevice::ReadOnly);
    if (!opened) {
        // A failed open looks like an empty password; main tests for that once and covers both.
        return {};
    }
    return withoutLineEnd(QString::fromUtf8(file.readAll()));
}

// The templates installed beside the tool, else those of the source tree.
QString templateDirectory() {
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/templates");
    if (QFileInfo(installed).isDir()) {
        return installed;
    }
    return QStringLiteral(MANAGER_SOURCE_TEMPLATE_DIR);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    platform::makeNewFilesOwnerOnly();
    QString problem;
    const auto options = parseOptions(QCoreApplication::arguments(), &problem);
    if (!options) {
        return usage(problem);
    }
    const QString edition = options->value("--edition");
    if (!data::knownEditions().contains(edition)) {
        return usage(QStringLiteral("Unknown edition %1").arg(edition));
    }
    const data::EditionProfile* profile = data::findEditionProfile(edition);
    // A known edition can still lack a profile, so this gets its own message instead of "Unknown
    // edition".
    if (profile == nullptr) {
        say(QStringLiteral("Edition %1 cannot be installed yet: this build has no profile for it.")
                .arg(edition));
        return exitUsage;
    }
    // The profile is put into use before the installation is created.
    data::useEditionProfile(*profile);
    data::InstallationRequest request;
    // 1.2b is the 1.2 program under its own name: one installation serves both.
    request.edition = data::editionFamily(edition);
    // Made absolute so that the closing message names the full folder even when a relative one was
    // given.
    request.directory = QDir(options->value("--dir")).absolutePath();
    request.adminName = options->value("--admin");
    request.adminPassword = readPassword(options->value("--password-file"));
    request.templateSourceDirectory = templateDirectory();
    if (request.adminPassword.isEmpty()) {
        say(QStringLiteral("No administrator password was given (empty or unreadable)."));
        return exitFailed;
    }
    QString error;
    if (!data::createInstallation(request, &error)) {
        say(error);
        return exitFailed;
    }
    say(QStringLiteral("Installation made in %1.").arg(request.directory));
    return 0;
}
