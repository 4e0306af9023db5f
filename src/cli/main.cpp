// SPDX-License-Identifier: MIT
// rowstaking-cli: the report commands without a window, for batch use and PDF output.
#include "cli/cli_run.h"
#include "common/qt_locale_facts.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::ios::sync_with_stdio(false);
    const rowstaking::QtLocaleFacts locale;
    return rowstaking::RunCli(arguments, std::cout, std::cerr, locale);
}
