// SPDX-License-Identifier: MIT
#include "cli/cli_options.h"

#include "common/text_rules.h"
#include "import/element_types.h"

namespace rowstaking {

// The fixed text is joined with a list built by an immediately invoked lambda: one quoted
// descriptor a line, in kElementTypes order. The help therefore lists the same table that
// TickElement searches.
std::string CliUsage()
{
    return "Usage: rowstaking-cli [OPTIONS] RAWFILE\n"
           "Writes the ROW staking report of a raw data file beside it and prints its path.\n"
           "\n"
           "  --project TEXT      project name (default empty; stored exactly as given)\n"
           "  --control TEXT      control number\n"
           "  --operator TEXT     operator's name\n"
           "  --method TEXT       selection method: INCREMENT, CONTROL POINTS, END POINTS or ALL (default ALL)\n"
           "  --element TEXT      stake that element type, e.g. \"New ROW\" (any letter case; repeatable)\n"
           "  --all-existing      stake all existing ROW element types\n"
           "  --all-proposed      stake all proposed ROW element types\n"
           "  --from TEXT         From Station text, e.g. \"1100 1\" (default: the first selected station)\n"
           "  --to TEXT           To Station text (default: the last selected station)\n"
           "  --pdf FILE          lay the printed report out into FILE (PDF, US Letter) instead\n"
           "  --help              show this help\n"
           "  --version           show the version\n"
           "\n"
           "Exit status: 0 report written, 1 the command stopped (see the messages on stderr), 2 usage error.\n"
           "Element types:\n" +
           [] {
               std::string list;
               for (const auto& type : kElementTypes)
                   list += "  \"" + std::string(type.descriptor) + "\"\n";
               return list;
           }();
}

namespace {

// Ticks the group's master box (index 0 for Existing, 1 for any other group) and every element row
// of that group. Boxes ticked earlier stay ticked, so the flags add to each other and to
// --element.
void TickGroup(SelectionChoice& choice, ElementGroup group)
{
    choice.MasterBoxes[group == ElementGroup::Existing ? 0 : 1] = 1;
    for (std::size_t row = 0; row < kElementTypes.size(); ++row)
        if (kElementTypes[row].group == group)
            choice.ElementBoxes[row] = 1;
}

// Ticks only the first row whose descriptor matches ignoring letter case. It returns false when
// none matches, which the caller turns into a usage error.
bool TickElement(SelectionChoice& choice, const std::string& descriptor)
{
    for (std::size_t row = 0; row < kElementTypes.size(); ++row)
        if (EqualsIgnoringCase(descriptor, kElementTypes[row].descriptor)) {
            choice.ElementBoxes[row] = 1;
            return true;
        }
    return false;
}

} // namespace

CliRequest ParseCliArguments(const std::vector<std::string>& arguments, CliOptions& options, std::string& error)
{
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        // An argument is positional if it is shorter than two characters, does not start with
        // "--", or comes after "--". So "-" and "-x" are taken as file names.
        if (optionsEnded || argument.size() < 2 || !argument.starts_with("--")) {
            positional.push_back(argument);
            continue;
        }
        // A bare "--" ends option parsing and is itself dropped, so later arguments such as
        // "--file" count as file names.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only; the value may be empty or contain '='. For example,
        // --project= gives an empty project name, and --to=a=b gives "a=b".
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            inlineValue = argument.substr(equals + 1);
            argument.resize(equals);
        }
        // An inline value wins. Otherwise the next argument is consumed by advancing i, even when
        // it starts with "--": --project --help sets the project name to "--help".
        const auto value = [&]() -> std::optional<std::string> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 < arguments.size())
                return arguments[++i];
            error = "option " + argument + " needs a value";
            return std::nullopt;
        };
        // Flags refuse an inline value, so --help=yes is a usage error and not a request for help.
        const auto flag = [&]() {
            if (inlineValue) {
                error = "option " + argument + " takes no value";
                return false;
            }
            return true;
        };

        // Flags are checked first. --help or --version returns at once, so arguments after it,
        // even unknown ones, are never examined.
        if (argument == "--help" || argument == "--version" || argument == "--all-existing" ||
            argument == "--all-proposed") {
            if (!flag())
                return CliRequest::UsageError;
            if (argument == "--help")
                return CliRequest::Help;
            if (argument == "--version")
                return CliRequest::Version;
            TickGroup(options.Choice, argument == "--all-existing" ? ElementGroup::Existing : ElementGroup::Proposed);
            continue;
        }
        // A value option sets exactly one of the two pointers. Both stay null only for --element,
        // which the final branch below handles.
        std::string* target = nullptr;
        std::optional<std::string>* optionalTarget = nullptr;
        if (argument == "--project")
            target = &options.ProjectName;
        else if (argument == "--control")
            target = &options.ControlNumber;
        else if (argument == "--operator")
            target = &options.OperatorName;
        else if (argument == "--method")
            target = &options.Choice.SelectionMethod;
        else if (argument == "--from")
            optionalTarget = &options.From;
        else if (argument == "--to")
            optionalTarget = &options.To;
        else if (argument == "--pdf")
            optionalTarget = &options.PdfFile;
        else if (argument != "--element") {
            error = "unknown option " + argument;
            return CliRequest::UsageError;
        }
        // The value is read only after the option name is known, so an unknown option never
        // consumes the argument after it.
        const auto text = value();
        if (!text)
            return CliRequest::UsageError;
        // A repeated value option overwrites the earlier one, so the last wins. --element instead
        // adds one more ticked box each time.
        if (target)
            *target = *text;
        else if (optionalTarget)
            *optionalTarget = *text;
        else if (!TickElement(options.Choice, *text)) {
            error = "unknown element type '" + *text + "' (see --help for the list)";
            return CliRequest::UsageError;
        }
    }
    // The raw file is checked only after every option has parsed, so option errors are reported
    // before a missing or extra file.
    if (positional.size() != 1) {
        error = positional.empty() ? "no raw data file given" : "more than one raw data file given";
        return CliRequest::UsageError;
    }
    // Trimming happens after the count check, so an argument of only blanks still counts as the
    // one file and becomes an empty name.
    options.RawFile = std::string(TrimBlanks(positional.front()));
    // Catches --pdf= or --pdf followed by an empty argument. It is checked after the file count,
    // so a missing raw file is reported first.
    if (options.PdfFile && options.PdfFile->empty()) {
        error = "option --pdf needs a file name";
        return CliRequest::UsageError;
    }
    return CliRequest::Run;
}

} // namespace rowstaking
