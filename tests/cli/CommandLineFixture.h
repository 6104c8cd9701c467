#pragma once

#include "run/MovieHashes.h"
#include "support/FakeRestService.h"
#include "support/FolderSnapshot.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QStringList>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace lorvent::test {

// What lorvent-cli did: its exit status and what it wrote.
struct Ran {
    int status = -1;
    std::string out;
    std::string err;

    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < out.size();) {
            const std::size_t end = out.find('\n', start);
            lines.push_back(out.substr(start, end - start));
            start = end == std::string::npos ? out.size() : end + 1;
        }
        return lines;
    }
};

// lorvent-cli in a clean environment of its own (a home of its own, no keyring, standard
// input no terminal), asking a loopback OpenSubtitles over REST and a loopback SubDB that
// has nothing unless told, with the settings in the folder `config`.
class CommandLineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        subdb.Http().Get("/", [this](const httplib::Request&, httplib::Response& response) {
            ++subdbRequests;
            if (subdbServes.empty()) {
                response.status = 404;
                return;
            }
            response.set_content(subdbServes, "text/plain");
        });
        WriteSettings("");
    }

    // services.ini: OpenSubtitles over REST with the fake's key, no search by name, and
    // `more` after it.
    void WriteSettings(const std::string& more) {
        WriteFile(config / "services.ini",
                  "[OpenSubtitles]\nProtocol=rest\nApiKey=" + std::string(FakeRestService::ApiKey) +
                      "\n" + more + "\n[Search]\nByName=false\n");
    }

    // A movie file at `relative` under the movies folder that OpenSubtitles has an English
    // subtitle for when `fileId` is not 0.
    std::filesystem::path Movie(const std::filesystem::path& relative, std::int64_t fileId = 0) {
        const std::filesystem::path path = movies / relative;
        WriteFile(path, PatternBytes(70000) + relative.native());
        if (fileId != 0) {
            rest.SetResults("en", HashMovie(path).openSubtitlesHash->SixteenDigits(),
                            {{fileId, "subtitle.en.srt"}});
            rest.SetFileBytes(fileId, "subtitle of " + relative.native());
        }
        return path;
    }

    std::string Endpoints() const {
        return "subdb=" + subdb.Url() + " opensubtitles.rest=" + rest.Endpoint();
    }

    // Runs lorvent-cli with `arguments` and the variables of `environment` besides the
    // clean ones.
    Ran Run(const QStringList& arguments, const std::map<QString, QString>& environment = {}) {
        QProcess process;
        process.setProcessEnvironment(Environment(environment));
        process.start(LORVENT_CLI, arguments);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(-1));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    QProcessEnvironment Environment(const std::map<QString, QString>& extra) const {
        QProcessEnvironment environment;
        environment.insert("PATH", "/usr/bin:/bin");
        environment.insert("HOME", QString::fromStdString((folder / "home").native()));
        environment.insert("LC_ALL", "C.UTF-8");
        for (const char* sanitizerOptions : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (qEnvironmentVariableIsSet(sanitizerOptions))
                environment.insert(sanitizerOptions, qEnvironmentVariable(sanitizerOptions));
        environment.insert("LORVENT_ENDPOINTS", QString::fromStdString(Endpoints()));
        for (const auto& [name, value] : extra)
            environment.insert(name, value);
        return environment;
    }

    static QString Q(const std::filesystem::path& path) {
        return QString::fromLocal8Bit(path.native());
    }

    TempDir folder;
    std::filesystem::path config = folder / "config";
    std::filesystem::path movies = folder / "movies";
    FakeRestService rest;
    LoopbackServer subdb;
    // What SubDB serves for every movie; nothing (404) when empty.
    std::string subdbServes;
    std::atomic<int> subdbRequests = 0;
    // Where the runs keep their history, under the runs' HOME.
    std::filesystem::path history = folder / "home/.local/state/lorvent/history.sqlite";
};

} // namespace lorvent::test
