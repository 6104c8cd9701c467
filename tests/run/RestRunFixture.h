#pragma once

#include "app/MainWindowFixture.h"
#include "settings/ServiceChoicesFile.h"
#include "support/FakeRestService.h"

#include <utility>

namespace lorvent::test {

// Download runs through the main window with OpenSubtitles over REST, on a loopback fake of
// the REST service and a loopback SubDB that has nothing. The windows start when a test
// starts them.
class RestRunFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        m_subdb.Http().Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        environment.endpoints["subdb"] = m_subdb.Url();
        environment.endpoints["opensubtitles.rest"] = rest.Endpoint();
    }
    // Starts the windows with these choices saved.
    void StartWith(const ServiceChoices& choices) {
        SaveServiceChoices(choices);
        Start();
    }
    // The Found cell of entry `index`: its text and its image.
    std::pair<QString, int> Found(int index = 0) {
        return {List().Model().FoundText(index), List().Model().FoundImageIndex(index)};
    }
    size_t SubDBRequests() const { return m_subdb.Requests().size(); }

    FakeRestService rest;

private:
    LoopbackServer m_subdb;
};

} // namespace lorvent::test
