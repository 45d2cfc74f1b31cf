// A port map of the test's own: points XDG_CONFIG_HOME at a temporary directory whose
// qv61/ports.ini maps COM names to devices, and restores the variable afterwards.
#pragma once

#include <QtCore/QTemporaryDir>

#include <optional>
#include <string>

class PtyPortMap {
public:
    PtyPortMap();
    ~PtyPortMap();
    PtyPortMap(const PtyPortMap&) = delete;
    PtyPortMap& operator=(const PtyPortMap&) = delete;

    // Adds "COM<number>=<device>" to [Ports].
    void Map(int comNumber, const std::string& device);
    // Replaces the whole file with `text`.
    void WriteRaw(const std::string& text);
    std::string FilePath() const;

private:
    QTemporaryDir dir_;
    std::string entries_;
    std::optional<std::string> previous_;
};
