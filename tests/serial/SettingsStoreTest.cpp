/*
 * Checks how a port's settings travel to an INI file or the registry and back: which values are
 * written, in what form and order, and which a load accepts or leaves alone. Tests handle port
 * state as Stored values, Apply putting one on a port and StoredOf reading it back, so one
 * comparison covers all the settings. Where a test checks what a load changed on a closed port, it
 * applies kStart first, which tells a loaded value from one merely left. UseIniText and
 * UseRegistry choose where the store looks, so they run before the load or save they are meant
 * for.
 */
#include "platform/core/AtomicFile.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringList.h"
#include "platform/system/Registry.h"
#include "serial/SettingsValues.h"
#include "tests/kit/ScopedConfigHome.h"
#include "tests/serial/CommFixture.h"

#include <ostream>
#include <string>

namespace {

// What the store keeps of a port, plus one flow setting it must leave alone.
struct Stored {
    // The order counts: StoredOf, kStart, kLoaded and the lists in the tests fill the fields by
    // position, and swapping two of the same type, such as the bools, would still compile.
    TVaBaudrate baudrate;
    TVaParity parity;
    TVaDatabits databits;
    int portNum;
    TVaStopbits stopbits;
    TVaControlDtr dtr;
    TVaControlRts rts;
    bool xonXoffOut;
    bool xonXoffIn;
    bool outCtsFlow;
    bool operator==(const Stored&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stored& s) {
    return out << "{baud " << s.baudrate << ", parity " << s.parity << ", databits " << s.databits
               << ", port " << s.portNum << ", stopbits " << s.stopbits << ", dtr " << s.dtr
               << ", rts " << s.rts << ", xon out/in " << s.xonXoffOut << s.xonXoffIn << ", outCts "
               << s.outCtsFlow << "}";
}

Stored StoredOf(TVaComm& comm) {
    TVaFlowControl& flow = *comm.FlowControl();
    return {comm.Baudrate(),  comm.Parity(),     comm.Databits(),   comm.PortNum(),
            comm.Stopbits(),  flow.ControlDtr(), flow.ControlRts(), flow.XonXoffOut(),
            flow.XonXoffIn(), flow.OutCtsFlow()};
}

// Meant for a closed port: with an open one, LoadSettings is expected to throw at the port number,
// which is set here too.
void Apply(TVaComm& comm, const Stored& s) {
    comm.SetBaudrate(s.baudrate);
    comm.SetParity(s.parity);
    comm.SetDatabits(s.databits);
    comm.SetPortNum(s.portNum);
    comm.SetStopbits(s.stopbits);
    TVaFlowControl& flow = *comm.FlowControl();
    flow.SetControlDtr(s.dtr);
    flow.SetControlRts(s.rts);
    flow.SetXonXoffOut(s.xonXoffOut);
    flow.SetXonXoffIn(s.xonXoffIn);
    flow.SetOutCtsFlow(s.outCtsFlow);
}

// A port state that differs from every value the tests load.
constexpr Stored kStart{br1200, paOdd, db5, 3, sb15, dtrHandshake, rtsToggle, true, false, true};

// Saved values, and what they give when loaded over kStart.
const char* const kLoadedText =
    "[Port]\r\nFLAG=1\r\nBAUDRATE=9\r\nPARITY=2\r\nDATABITS=3\r\nPORTNUM=4\r\nSTOPBITS=2\r\n"
    "FLOWCONTROL=2\r\n";
// Numbers in the file are codes: 9 is br19200, PARITY 2 paEven, DATABITS 3 db7, STOPBITS 2 sb2.
// Flow code 2 turns DTR and RTS off and both Xon/Xoff directions on; the last true is kStart's
// outCtsFlow, which no line sets.
constexpr Stored kLoaded{br19200, paEven, db7, 4, sb2, dtrDisabled, rtsDisabled, true, true, true};

// The port fixture with the per-user configuration folder in a temporary directory; the
// folder itself (qv61/) is not created, as on a first run.
class SettingsStoreTest : public CommFixture {
protected:
    SettingsStoreTest() { comm_->SetName(QStringLiteral("ModemComPort")); }

    String TempFile(const char* name) const {
        return home_.Path() + u'/' + QString::fromLatin1(name);
    }

    // Points the port's store at an INI file of the test's, holding `text`.
    void UseIniText(const std::string& text) {
        // Sets key and section but not the location, so it works only while the store is still on
        // INI files. The text needs a [Port] header for its values to be found.
        const String file = TempFile("port.ini");
        WriteFileAtomically(file, text);
        comm_->SettingsStore()->SetKey(file);
        comm_->SettingsStore()->SetSection(QStringLiteral("Port"));
    }

    // Static and given the store, because it also serves one that belongs to no port. The section
    // becomes the last subkey under the key.
    static void UseRegistry(TSettingsStore& store) {
        store.SetLocation(slRegistry);
        store.SetRegRoot(rrLOCALMACHINE);
        store.SetKey(QStringLiteral("Software\\Quorvan\\QV61"));
        store.SetSection(QStringLiteral("Port"));
    }

    // A second port reading the first one's store.
    std::unique_ptr<TVaComm> ReaderOfTheSameStore() {
        auto reader = std::make_unique<TVaComm>(nullptr);
        reader->SettingsStore()->Assign(comm_->SettingsStore());
        return reader;
    }

private:
    ScopedConfigHome home_;
};

TEST_F(SettingsStoreTest, StoreDefaultsAndAssign) {
    TSettingsStore store;
    EXPECT_EQ(store.Location(), slINIFile);
    EXPECT_EQ(store.RegRoot(), rrCURRENTUSER);
    EXPECT_TRUE(store.Key().isEmpty());
    EXPECT_TRUE(store.Section().isEmpty());

    TSettingsStore source;
    UseRegistry(source);
    store.Assign(&source);
    EXPECT_EQ(store.Location(), slRegistry);
    EXPECT_EQ(store.RegRoot(), rrLOCALMACHINE);
    EXPECT_EQ(store.Key(), source.Key());
    EXPECT_EQ(store.Section(), source.Section());

    TVaFlowControl other;
    store.Assign(&other);  // not a store: ignored
    EXPECT_EQ(store.Key(), source.Key());
}

TEST_F(SettingsStoreTest, SavesToTheProgramsIniFileUnderTheComponentsNameInOrder) {
    comm_->SetBaudrate(br9600);
    comm_->SetPortNum(1);
    // The fixture enables RTS, which would save flow code 1 instead of 0.
    comm_->FlowControl()->SetControlRts(rtsDisabled);
    comm_->SaveSettings();

    const TSettingsStore& store = *comm_->SettingsStore();
    EXPECT_EQ(store.Key(), TempFile("qv61/test_serial.INI"));
    EXPECT_EQ(store.Key(), DefaultSettingsFile());
    EXPECT_EQ(store.Section(), "ModemComPort");
    // 7 is the code of br9600 and PARITY=0 that of paNone. COMNAME is made from the port number,
    // and FLAG=1 is what a later load insists on.
    EXPECT_EQ(ReadWholeFile(store.Key()),
              "[ModemComPort]\r\nBAUDRATE=7\r\nPARITY=0\r\nDATABITS=4\r\nPORTNUM=1\r\n"
              "STOPBITS=0\r\nCOMNAME=COM1\r\nFLOWCONTROL=0\r\nFLAG=1\r\n");
}

TEST_F(SettingsStoreTest, SavesToTheRegistryAsStringValuesInOrder) {
    UseRegistry(*comm_->SettingsStore());
    comm_->SetBaudrate(br9600);
    comm_->SetPortNum(12);
    comm_->SaveSettings();  // the fixture's RTS control gives flow code 1

    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKeyReadOnly("Software\\Quorvan\\QV61\\Port"));
    TStringList names;
    registry.GetValueNames(names);
    const QStringList expected = {"BAUDRATE", "PARITY",  "DATABITS",    "PORTNUM",
                                  "STOPBITS", "COMNAME", "FLOWCONTROL", "FLAG"};
    // Numbers are stored as text too, and port number 12 also appears inside COMNAME. The loop
    // compares by position, so the registry has to list the names in the order written.
    const QStringList texts = {"7", "0", "4", "12", "0", "COM12", "1", "1"};
    ASSERT_EQ(names.Count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(names[i], expected[i]);
        EXPECT_EQ(registry.ReadString(expected[i]), texts[i]) << expected[i].toStdString();
    }
}

TEST_F(SettingsStoreTest, SavedSettingsLoadIntoAnotherPortInBothLocations) {
    for (const TSettingsLocation location : {slINIFile, slRegistry}) {
        SCOPED_TRACE(location);
        if (location == slRegistry) {
            UseRegistry(*comm_->SettingsStore());
        }
        Apply(*comm_,
              {br115200, paSpace, db6, 9, sb2, dtrDisabled, rtsDisabled, true, false, false});
        comm_->SaveSettings();

        const auto reader = ReaderOfTheSameStore();
        reader->SetName(comm_->Name());  // finds the same default section
        Apply(*reader, kStart);
        ASSERT_TRUE(reader->LoadSettings());
        // Xon/Xoff is one code, so both directions come back on; OutCtsFlow is not stored.
        EXPECT_EQ(StoredOf(*reader), (Stored{br115200, paSpace, db6, 9, sb2, dtrDisabled,
                                             rtsDisabled, true, true, kStart.outCtsFlow}));
    }
}

TEST_F(SettingsStoreTest, FlowCodeOnSave) {
    // The expected order of choice: code 1 if DTR or RTS is plainly enabled, else 2 if either
    // Xon/Xoff direction is on, else 0. The fourth row has RTS on toggle, which does not count,
    // and one direction on, hence 2.
    const struct {
        TVaControlDtr dtr;
        TVaControlRts rts;
        bool xonOut, xonIn;
        int code;
    } cases[] = {
        {dtrDisabled, rtsDisabled, false, false, 0},
        {dtrHandshake, rtsHandshake, false, false, 0},  // handshakes have no code
        {dtrDisabled, rtsDisabled, false, true, 2},
        {dtrDisabled, rtsToggle, true, false, 2},
        {dtrEnabled, rtsDisabled, false, false, 1},
        {dtrDisabled, rtsEnabled, true, true, 1},  // DTR/RTS wins over Xon/Xoff
    };
    for (const auto& c : cases) {
        Apply(*comm_, {br9600, paNone, db8, 1, sb1, c.dtr, c.rts, c.xonOut, c.xonIn, false});
        comm_->SaveSettings();
        const TIniFile file(comm_->SettingsStore()->Key());
        // The default -1 keeps a missing value from passing as code 0.
        EXPECT_EQ(file.ReadInteger("ModemComPort", "FLOWCONTROL", -1), c.code)
            << c.dtr << c.rts << c.xonOut << c.xonIn;
    }
}

TEST_F(SettingsStoreTest, FlowCodeOnLoadSetsOnlyDtrRtsAndXonXoff) {
    // Codes 0 to 2 set all four values. 3 and -1 are unknown and leave kStart's in place, while
    // the load itself still succeeds.
    const struct {
        const char* code;
        TVaControlDtr dtr;
        TVaControlRts rts;
        bool xonXoffOut, xonXoffIn;
    } cases[] = {
        {"0", dtrDisabled, rtsDisabled, false, false},
        {"1", dtrEnabled, rtsEnabled, false, false},
        {"2", dtrDisabled, rtsDisabled, true, true},
        {"3", kStart.dtr, kStart.rts, kStart.xonXoffOut, kStart.xonXoffIn},
        {"-1", kStart.dtr, kStart.rts, kStart.xonXoffOut, kStart.xonXoffIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Apply(*comm_, kStart);
        UseIniText(std::string("[Port]\r\nFLAG=1\r\nFLOWCONTROL=") + c.code + "\r\n");
        ASSERT_TRUE(comm_->LoadSettings());
        const TVaFlowControl& flow = *comm_->FlowControl();
        EXPECT_EQ(flow.ControlDtr(), c.dtr);
        EXPECT_EQ(flow.ControlRts(), c.rts);
        EXPECT_EQ(flow.XonXoffOut(), c.xonXoffOut);
        EXPECT_EQ(flow.XonXoffIn(), c.xonXoffIn);
        EXPECT_TRUE(flow.OutCtsFlow());
    }
}

TEST_F(SettingsStoreTest, WithoutFlagOneNothingIsLoaded) {
    // Returns an action rather than writing at once, so each file is placed inside the loop, after
    // kStart is applied, and does not overwrite another while the table is built.
    const auto iniText = [this](const char* text) { return [this, text] { UseIniText(text); }; };
    // The order matters: the first case needs a store with no file yet, and the registry case has
    // to stay last, since UseIniText would not switch the store back to INI files.
    const struct {
        const char* what;
        std::function<void()> place;
    } cases[] = {
        {"no file", [] {}},
        {"no FLAG", iniText("[Port]\r\nBAUDRATE=9\r\nPORTNUM=4\r\nFLOWCONTROL=2\r\n")},
        {"FLAG=0", iniText("[Port]\r\nFLAG=0\r\nBAUDRATE=9\r\nPORTNUM=4\r\nFLOWCONTROL=2\r\n")},
        {"FLAG=2", iniText("[Port]\r\nFLAG=2\r\nBAUDRATE=9\r\nPORTNUM=4\r\nFLOWCONTROL=2\r\n")},
        {"FLAG in another section", iniText("[Other]\r\nFLAG=1\r\n[Port]\r\nBAUDRATE=9\r\n")},
        {"registry key never written", [this] { UseRegistry(*comm_->SettingsStore()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Apply(*comm_, kStart);
        c.place();
        EXPECT_FALSE(comm_->LoadSettings());
        // FLAG has to be exactly 1, and in the store's own section; otherwise not even valid lines
        // are taken.
        EXPECT_EQ(StoredOf(*comm_), kStart);
    }
}

TEST_F(SettingsStoreTest, NumbersOutOfRangeLeaveTheirSettingUnchanged) {
    const struct {
        const char* line;  // replaces the line of the same name in kLoadedText
        // Undoes in the expected result the one field the replaced line affects; for $0D, which is
        // 13, it gives the new rate instead.
        std::function<void(Stored&)> keep;
    } cases[] = {
        {"BAUDRATE=16", [](Stored& s) { s.baudrate = kStart.baudrate; }},
        {"BAUDRATE=-1", [](Stored& s) { s.baudrate = kStart.baudrate; }},
        {"PARITY=5", [](Stored& s) { s.parity = kStart.parity; }},
        {"DATABITS=5", [](Stored& s) { s.databits = kStart.databits; }},
        {"PORTNUM=-2", [](Stored& s) { s.portNum = kStart.portNum; }},
        {"STOPBITS=3", [](Stored& s) { s.stopbits = kStart.stopbits; }},
        {"BAUDRATE=$0D", [](Stored& s) { s.baudrate = br115200; }},  // in range, in hex
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string text = kLoadedText;
        const std::string line = c.line;
        // Finds the line by name, equals sign included: BAUDRATE=16 looks for BAUDRATE= and
        // replaces BAUDRATE=9 up to its line end. The name must occur in kLoadedText, or at is
        // npos and replace throws.
        const auto at = text.find(line.substr(0, line.find('=') + 1));
        text.replace(at, text.find("\r\n", at) - at, line);
        Stored expected = kLoaded;
        c.keep(expected);
        Apply(*comm_, kStart);
        UseIniText(text);
        ASSERT_TRUE(comm_->LoadSettings());
        EXPECT_EQ(StoredOf(*comm_), expected);
    }
}

TEST_F(SettingsStoreTest, RegistryValuesOutOfRangeOrNotNumbers) {
    UseRegistry(*comm_->SettingsStore());
    Apply(*comm_, kLoaded);
    comm_->SaveSettings();
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey("Software\\Quorvan\\QV61\\Port", false));
        registry.WriteString("DATABITS", "99");
        registry.WriteString("PARITY", "odd");  // reads as 0
    }
    Apply(*comm_, kStart);
    ASSERT_TRUE(comm_->LoadSettings());
    Stored expected = kLoaded;
    expected.parity = paNone;
    // 99 is out of range and leaves db5 from kStart, whereas the unreadable parity counts as a
    // valid 0 and does replace paOdd.
    expected.databits = kStart.databits;
    EXPECT_EQ(StoredOf(*comm_), expected);
}

TEST_F(SettingsStoreTest, LoadingIntoAnOpenPortAppliesTheLineSettingsThenFailsAtThePortNumber) {
    comm_->Open();
    ASSERT_TRUE(comm_->Active());
    const Stored before = StoredOf(*comm_);
    // Values are applied in the order rate, parity, data bits, port number. The last throws on an
    // open port, so stop bits and flow control are not reached, and the first three are not rolled
    // back.
    UseIniText(
        "[Port]\r\nFLAG=1\r\nBAUDRATE=9\r\nPARITY=1\r\nDATABITS=3\r\nPORTNUM=4\r\n"
        "STOPBITS=2\r\nFLOWCONTROL=2\r\n");
    try {
        comm_->LoadSettings();
        ADD_FAILURE() << "loaded into an open port";
    } catch (const EVaCommError& error) {
        EXPECT_EQ(error.Message(), "Can't perform this operation while port is open");
    }
    EXPECT_EQ(StoredOf(*comm_),
              (Stored{br19200, paOdd, db7, before.portNum, before.stopbits, before.dtr, before.rts,
                      before.xonXoffOut, before.xonXoffIn, before.outCtsFlow}));
    // The device took the rate and parity at once, and not the stop bits (a pseudo-terminal
    // keeps no data-bit setting).
    EXPECT_EQ(peer_.DeviceSpeed(), 19200u);
    // Reads the terminal itself, not the component: PARODD set means odd parity, CSTOPB clear
    // means one stop bit.
    const termios device = peer_.DeviceSettings();
    EXPECT_TRUE(device.c_cflag & PARODD);
    EXPECT_FALSE(device.c_cflag & CSTOPB);
}

TEST_F(SettingsStoreTest, PlatformErrorsReachTheCaller) {
    const struct {
        const char* what;
        std::function<void(TSettingsStore&)> place;
        QString message;
    } cases[] = {
        {"INI file in a missing folder",
         [this](TSettingsStore& store) { store.SetKey(TempFile("missing/port.ini")); },
         "Unable to write to " + TempFile("missing/port.ini")},
        {"registry key that cannot be created",
         [](TSettingsStore& store) {
             // UseRegistry sets location, root and section; only the key is then replaced by one
             // that cannot be created. The message shows the section joined on as the last subkey.
             UseRegistry(store);
             store.SetKey("Software\\Bad]Key");
         },
         "Failed to create key Software\\Bad]Key\\Port"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSettingsStore& store = *comm_->SettingsStore();
        // Puts location, key and section back to their defaults, so nothing carries over from the
        // case before.
        TSettingsStore fresh;
        store.Assign(&fresh);
        c.place(store);
        try {
            comm_->SaveSettings();
            ADD_FAILURE() << "saved";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        EXPECT_FALSE(comm_->LoadSettings());  // nothing there to load
    }
}

}  // namespace
