/*
 * Checks how ParseAtLine splits a modem command line into commands, by writing the result back as
 * bracketed text, and which lines it refuses.
 */
#include "tools/sim/AtCommandLine.h"

#include <gtest/gtest.h>

namespace {

using Form = AtCommand::Form;

std::string Describe(const std::vector<AtCommand>& commands) {
    std::string text;
    for (const AtCommand& command : commands) {
        // Indexed by the enum's value, so the order here must match the order of Form's
        // enumerators; "AT+CMGF=?" has to pick the last entry.
        const char* forms[] = {"", "=", "?", "=?"};
        text += "[" + command.name + forms[int(command.form)] + command.argument + "]";
    }
    return text;
}

TEST(AtCommandLine, SplitsChainedCommands) {
    const std::pair<const char*, const char*> cases[] = {
        {"AT", ""},
        {"at e0 v1", "[E0][V1]"},
        {"AT+CMGF=1;+CNMI=2,2,0,0,0;+CLIP=1;+CRC=1", "[+CMGF=1][+CNMI=2,2,0,0,0][+CLIP=1][+CRC=1]"},
        {"AT+CMGF=1;+CMGS=\"+27 82;1\"", "[+CMGF=1][+CMGS=\"+27 82;1\"]"},
        {"AT+CMGF?;+CSQ", "[+CMGF?][+CSQ]"},
        {"AT+CMGF=?", "[+CMGF=?]"},
        {"ATD0821234567", "[D0821234567]"},
        {"ATE0D 082 123;", "[E0][D 082 123;]"},
        {"AT&F&C1", "[&F][&C1]"},
        {"ATH", "[H]"},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        const auto commands = ParseAtLine(line);
        // A bare "AT" is accepted with an empty list, which is different from the false result of
        // a refused line.
        ASSERT_TRUE(commands);
        EXPECT_EQ(Describe(*commands), expected);
    }
}

TEST(AtCommandLine, RefusesWhatIsNoCommandLine) {
    for (const char* line :
         {"", "A", "*PCGD", "hello", "AT+", "AT+CMGF?X", "AT&", "AT1", "AT+CMGF=1;;"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(ParseAtLine(line));
    }
}

}  // namespace
