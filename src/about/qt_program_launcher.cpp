// SPDX-License-Identifier: MIT
#include "about/qt_program_launcher.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace rowstaking {

bool QtProgramLauncher::StartProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    // An empty program name returns false before any process is started.
    if (program.empty()) {
        return false;
    }
    QStringList list;
    for (const std::string& argument : arguments) {
        list.append(QString::fromStdString(argument));
    }
    // The program and each argument are passed over separately, and the call does not wait for the
    // program to finish.
    return QProcess::startDetached(QString::fromStdString(program), list);
}

} // namespace rowstaking
