// Which Office generation is installed and which colour theme the user chose in it, read from
// HKEY_CURRENT_USER of the registry stand-in.
#include "gdiplus/AdvStyleIF.h"

#include "platform/system/Registry.h"

namespace {

// The path is relative to the root key the caller has set: "12.0" with "Common" gives
// Software\Microsoft\Office\12.0\Common.
String OfficeKey(const char* version, const char* below) {
    return QStringLiteral("Software\\Microsoft\\Office\\%1\\%2")
        .arg(QLatin1String(version), QLatin1String(below));
}

// Returns -1 when the key or the value is missing or the value is not an integer, so a stored -1
// reads as absent too. The key is opened without being created, which keeps a mere query from
// leaving keys behind.
int ReadIntegerValue(TRegistry& registry, const String& key, const String& name) {
    if (!registry.KeyExists(key) || !registry.OpenKey(key, false)) {
        return -1;
    }
    int result = -1;
    if (registry.ValueExists(name)) {
        try {
            result = registry.ReadInteger(name);
        } catch (const ERegistryException&) {
            result = -1;  // not an integer: as good as absent
        }
    }
    // Closed on every path that opened it, because DetectOfficeTheme uses the same registry object
    // for the next key.
    registry.CloseKey();
    return result;
}

struct DetectionStep {
    const char* version;
    const char* valueName;
    TOfficeTheme byNumber[4];  // the themes of values 0 to 3; ot2003Blue where none is named
};

}  // namespace

// Returns 1 for 12.0, 2 for 14.0, 3 for 15.0 and 0 for none. The loop does not stop at the first
// hit, so the newest generation wins: with 12.0 and 15.0 both present the result is 3.
std::uint8_t InstalledOfficeVersion() {
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    const char* const versions[] = {"11.0", "12.0", "14.0", "15.0"};
    std::uint8_t result = 0;
    for (std::uint8_t index = 0; index < 4; ++index) {
        if (registry.KeyExists(OfficeKey(versions[index], "Common\\General"))) {
            result = index;  // 11.0 counts as none
        }
    }
    return result;
}

int ReadOfficeThemeValue(TRegistry& Registry, const String& Key) {
    return ReadIntegerValue(Registry, Key, QStringLiteral("Theme"));
}

int ReadOfficeUIThemeValue(TRegistry& Registry, const String& Key) {
    return ReadIntegerValue(Registry, Key, QStringLiteral("UI Theme"));
}

TOfficeTheme DetectOfficeTheme() {
    static const DetectionStep steps[] = {
        {"15.0", "UI Theme", {ot2013White, ot2013Silver, ot2013Gray, ot2003Blue}},
        {"14.0", "Theme", {ot2003Blue, ot2010Blue, ot2010Silver, ot2010Black}},
        {"12.0", "Theme", {ot2003Blue, ot2007Blue, ot2007Silver, ot2007Black}},
    };
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    for (const DetectionStep& step : steps) {
        const int value = ReadIntegerValue(registry, OfficeKey(step.version, "Common"),
                                           QString::fromLatin1(step.valueName));
        // This range check keeps the index inside the four entries of byNumber. A 14.0 value of 2
        // gives ot2010Silver, for example.
        if (value >= 0 && value <= 3) {
            return step.byNumber[value];
        }
        // A number outside 0 to 3 ends the search with the default theme; only an absent value
        // (-1) lets an older generation decide.
        if (value != -1) {
            return ot2003Blue;
        }
    }
    // Reached when no generation has a readable value. The order must match the numbers
    // CurrentXPColorScheme returns, 0 to 3.
    const TOfficeTheme byScheme[] = {ot2003Classic, ot2003Blue, ot2003Olive, ot2003Silver};
    const std::uint8_t scheme = CurrentXPColorScheme();
    return scheme < 4 ? byScheme[scheme] : ot2003Classic;
}
