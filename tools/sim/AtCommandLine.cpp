/*
 * Splits a modem command line into its commands. ParseAtLine checks the "AT" prefix in either case
 * and hands the rest to Parser, which walks it once with the position at_. The first character of
 * each command selects Extended, Dial or Basic, and each leaves at_ just behind what it used. One
 * malformed command rejects the whole line, while a bare "AT" gives an empty list.
 */
#include "tools/sim/AtCommandLine.h"

#include <cctype>

namespace {

char Upper(char c) {
    // The cast matters: toupper and the is... functions are undefined for negative values, which a
    // plain char above 127 can have.
    return char(std::toupper(static_cast<unsigned char>(c)));
}
bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c));
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c));
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<std::vector<AtCommand>> Commands() {
        std::vector<AtCommand> commands;
        for (SkipBlanks(); !AtEnd(); SkipBlanks()) {
            std::optional<AtCommand> command;
            if (Peek() == '+') {
                command = Extended();
            } else if (Upper(Peek()) == 'D') {
                command = Dial();
            } else {
                command = Basic();
            }
            if (!command) {
                return std::nullopt;
            }
            commands.push_back(std::move(*command));
        }
        return commands;
    }

private:
    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return text_[at_]; }
    void SkipBlanks() {
        while (!AtEnd() && Peek() == ' ') {
            ++at_;
        }
    }

    std::optional<AtCommand> Dial() {
        ++at_;
        // Dialling takes the rest of the line as it stands, blanks and ";" included, so no command
        // can follow it.
        AtCommand command{"D", AtCommand::Form::Action, std::string(text_.substr(at_))};
        at_ = text_.size();
        return command;
    }

    std::optional<AtCommand> Basic() {
        AtCommand command;
        if (Peek() == '&') {
            command.name.push_back('&');
            ++at_;
        }
        if (AtEnd() || !IsAlpha(Peek())) {
            return std::nullopt;
        }
        command.name.push_back(Upper(Peek()));
        ++at_;
        // Digits end at the next letter, so "E0V1" yields E with "0" and then V with "1". Without
        // digits the argument stays empty.
        while (!AtEnd() && IsDigit(Peek())) {
            command.argument.push_back(Peek());
            ++at_;
        }
        return command;
    }

    std::optional<AtCommand> Extended() {
        AtCommand command;
        command.name.push_back('+');
        ++at_;
        while (!AtEnd() && (IsAlpha(Peek()) || IsDigit(Peek()))) {
            command.name.push_back(Upper(Peek()));
            ++at_;
        }
        // A "+" with no letter or digit behind it is no command.
        if (command.name.size() == 1) {
            return std::nullopt;
        }
        if (!AtEnd() && Peek() == '?') {
            command.form = AtCommand::Form::Read;
            ++at_;
        } else if (!AtEnd() && Peek() == '=') {
            ++at_;
            // A "?" right after "=" makes a test; otherwise the value may be empty, as in "+X=".
            if (!AtEnd() && Peek() == '?') {
                command.form = AtCommand::Form::Test;
                ++at_;
            } else {
                command.form = AtCommand::Form::Set;
                command.argument = Value();
            }
        }
        // An extended command must end at ";" or at the end of the line. In "+X=1;+Y?" the ";" is
        // consumed here, and Commands goes on at "+Y?".
        if (!AtEnd()) {
            if (Peek() != ';') {
                return std::nullopt;
            }
            ++at_;
        }
        return command;
    }

    // The value up to the next ";" outside double quotes.
    std::string Value() {
        std::string value;
        bool quoted = false;
        while (!AtEnd() && (quoted || Peek() != ';')) {
            // Each quote flips the state and stays in the value: "a;b" in quotes is kept whole. An
            // unclosed quote runs to the end of the line.
            quoted = quoted != (Peek() == '"');
            value.push_back(Peek());
            ++at_;
        }
        return value;
    }

    // Only a view of the caller's text, which must outlive the parser; the commands hold strings
    // of their own.
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<std::vector<AtCommand>> ParseAtLine(std::string_view line) {
    if (line.size() < 2 || Upper(line[0]) != 'A' || Upper(line[1]) != 'T') {
        return std::nullopt;
    }
    return Parser(line.substr(2)).Commands();
}
