#pragma once
// A built program started on an installation of its own under a virtual X display
// (Xvfb), driven as a user would through xdotool: windows found by title, keys
// typed into the focused window. Tests skip where either tool is missing.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

inline bool displayToolsPresent() {
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// The build's own programs, beside the test programs' folder.
inline QString builtProgram(const QString& folder, const QString& name) {
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../") + folder + QLatin1Char('/') + name);
}

// One Xvfb on a free display, ended with the object.
class VirtualDisplay {
public:
    VirtualDisplay() {
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && !server_.canReadLine()) {
            server_.waitForReadyRead(100);
        }
        const QString number = QString::fromUtf8(server_.readLine()).trimmed();
        if (!number.isEmpty()) {
            name_ = QLatin1Char(':') + number;
        }
    }
    bool isRunning() const { return !name_.isEmpty(); }
    QString name() const { return name_; }

    // xdotool's output for the arguments on this display.
    QString xdotool(const QStringList& arguments) const {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    // The id of the first shown window of that title, polled until the timeout;
    // empty when none showed.
    QString waitForWindow(const QString& title, int timeoutMs = 15000) const {
        const QDeadlineTimer deadline(timeoutMs);
        do {
            const QString found =
                xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), title});
            if (!found.isEmpty()) {
                return found.section(QLatin1Char('\n'), 0, 0);
            }
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return {};
    }
    // Focuses the window and types the keys: a word, or a key name after "key:".
    void typeInto(const QString& window, const QStringList& keys) const {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        for (const QString& key : keys) {
            if (key.startsWith(QStringLiteral("key:"))) {
                xdotool({QStringLiteral("key"), key.mid(4)});
            } else {
                xdotool(
                    {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), key});
            }
        }
    }
    // The environment of a program shown on this display.
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), name_);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return environment;
    }

private:
    QProcess server_;
    QString name_;
};

// An installation made by manager-setup in a folder of its own, holding a copy of
// the program to run there (a program's installation is the folder it runs from).
class ProgramInstallation {
public:
    ProgramInstallation(const QString& edition, const QString& program, const QString& admin,
                        const QString& password) {
        QProcess setup;
        setup.start(builtProgram(QStringLiteral("tools"), QStringLiteral("manager-setup")),
                    {QStringLiteral("--edition"), edition, QStringLiteral("--dir"), folder_.path(),
                     QStringLiteral("--admin"), admin});
        setup.write(password.toUtf8() + "\n");
        setup.closeWriteChannel();
        made_ =
            setup.waitForFinished(60000) && setup.exitCode() == 0 &&
            QFile::copy(builtProgram(QStringLiteral("programs"), program), programPath(program));
        program_ = program;
    }
    bool isMade() const { return made_; }

    // Starts the copy of the program on the display.
    void start(QProcess& process, const VirtualDisplay& display) const {
        process.setProcessEnvironment(display.environment());
        process.setWorkingDirectory(folder_.path());
        process.start(programPath(program_), {});
        process.waitForStarted();
    }

private:
    QString programPath(const QString& program) const { return folder_.filePath(program); }

    QTemporaryDir folder_;
    QString program_;
    bool made_ = false;
};

} // namespace testing_support
