// The requests of lorvent-cli's run over N movies, made by a plain libcurl loop in a process of
// its own: the yardstick of the command line's run (RunBench.cpp). Arguments: the SubDB
// address, the XML-RPC address, the number of movies.
#include "PlainExchanges.h"

#include <string>

int main(int argc, char* argv[]) {
    if (argc < 4)
        return 2;
    lorvent::bench::PlainExchanges(argv[1], argv[2], std::stoi(argv[3]));
    return 0;
}
