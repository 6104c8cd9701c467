#pragma once

#include <string>
#include <vector>

namespace lorvent::bench {

// Starts `program` with `arguments`, its standard output and error thrown away, and returns
// its process id.
int StartQuietly(const std::string& program, const std::vector<std::string>& arguments);
// Waits for the process to end; returns its exit status.
int WaitFor(int process);
// The processor time, user and system, of the children this process has waited for.
double ChildrenCpuSeconds();

} // namespace lorvent::bench
