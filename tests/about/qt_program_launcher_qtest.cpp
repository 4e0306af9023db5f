// SPDX-License-Identifier: MIT
#include "about/qt_program_launcher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rowstaking;

// These tests start real processes through QtProgramLauncher, the first one a script run by
// /bin/sh.
class QtProgramLauncherTest : public QObject {
    Q_OBJECT

private slots:
    void handsProgramAndArgumentsOverLiterally()
    {
        // A program in a folder with a blank in its name, given arguments a shell would expand
        // or split: they must arrive one by one, exactly as given.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("shared tools"));
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/record args");
        const QString output = dir.filePath(QStringLiteral("args.txt"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes each argument it receives on its own line into a .part file and
        // renames it at the end, so the output file appears only when complete and QTRY_VERIFY
        // cannot read it half-written.
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.part'\n"
                                    "mv '%1.part' '%1'\n")
                         .arg(output)
                         .toUtf8());
        script.close();
        // Only the owner's read, write and execute rights are set, enough for the launcher to run
        // it.
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        const std::string marker = dir.filePath(QStringLiteral("touched")).toStdString();
        QtProgramLauncher launcher;
        // Through a shell, "$HOME" would be expanded, "a b" split, "; touch ..." run as a second
        // command and "*" matched against file names.
        QVERIFY(launcher.StartProgram(program.toStdString(), {"$HOME", "a b", "; touch " + marker, "*"}));

        QTRY_VERIFY(QFile::exists(output));
        QFile result(output);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(result.readAll()),
                 QStringLiteral("$HOME\na b\n; touch %1\n*\n").arg(QString::fromStdString(marker)));
        // The marker file exists only if a shell ran the touch command.
        QVERIFY(!QFile::exists(QString::fromStdString(marker)));
    }

    void reportsAProgramThatCannotStart_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("empty name") << QString();
        QTest::newRow("missing program") << QStringLiteral("/nonexistent/folder/MSINFO32.EXE");
        // A name with a blank and an option is taken whole as one program name, which no file
        // matches.
        QTest::newRow("a command line is not a program") << QStringLiteral("true --version");
    }
    void reportsAProgramThatCannotStart()
    {
        QFETCH(QString, program);
        QtProgramLauncher launcher;
        QVERIFY(!launcher.StartProgram(program.toStdString(), {}));
    }
};

// Runs without a GUI application; the moc include below supplies the Q_OBJECT code for a class
// declared in this .cpp.
QTEST_GUILESS_MAIN(QtProgramLauncherTest)
#include "qt_program_launcher_qtest.moc"
