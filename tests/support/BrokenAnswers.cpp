/*
 * Holds a table of raw answers, each paired with the failure text expected of a client that
 * receives it.
 */
#include "BrokenAnswers.h"

namespace lorvent::test {

const std::vector<BrokenAnswer>& BrokenAnswers() {
    // Built on the first call and shared by reference afterwards. The causes follow from the bytes
    // beside them: "half an answer" is 14 bytes, so of the 1000 announced 986 are missing, the
    // number in the first cause. Change a body or a length and its cause must change too.
    static const std::vector<BrokenAnswer> answers = {
        {"closed in the middle of the body",
         "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nhalf an answer", false,
         "The connection to 127.0.0.1 failed: transfer closed with 986 bytes remaining to read."},
        {"Content-Length longer than the body, connection held",
         "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nshort", true,
         "The server stopped sending its answer for 500 milliseconds."},
        {"error status without a reason phrase", "HTTP/1.1 500\r\nContent-Length: 0\r\n\r\n", false,
         "The server answered HTTP/1.1 500."},
        {"not HTTP at all", "SSH-2.0-OpenSSH_9.2\r\n", false,
         "The connection to 127.0.0.1 failed: Received HTTP/0.9 when not allowed."},
        {"nothing but a closed connection", "", false,
         "The connection to 127.0.0.1 failed: Empty reply from server."},
        {"announced far over the size limit",
         "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n", true,
         "The answer is larger than the limit of 67108864 bytes."},
    };
    return answers;
}

} // namespace lorvent::test
