#pragma once

#include <string>

namespace lorvent::bench {

// The requests a run over `movies` movies makes of services that have nothing, by a plain
// libcurl loop with a new handle for each: the login, per movie two SubDB requests (at
// `subdbUrl`) and two XML-RPC searches (at `xmlRpcUrl`), the logout. The yardstick of the
// run's own work.
void PlainExchanges(const std::string& subdbUrl, const std::string& xmlRpcUrl, int movies);

} // namespace lorvent::bench
