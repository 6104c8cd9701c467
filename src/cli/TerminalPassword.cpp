#include "TerminalPassword.h"

#include "StopSignals.h"

#include <QByteArray>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace lorvent::cli {
namespace {

// The terminal of standard input without its echo, as long as it lives; put back as it was
// however the prompt ends, and by the signal handler should a second signal end the program.
class EchoOff {
public:
    explicit EchoOff(const termios& before) : m_before(before), m_restoredOnExit(before) {
        termios silent = before;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    ~EchoOff() { ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_before); }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios m_before;
    TerminalRestoredOnExit m_restoredOnExit;
};

// One whole line from standard input, without its newline. The end of the input or of the
// terminal before a newline, a failed read, or a stop asked for gives none: a line cut short
// is no password.
std::optional<QByteArray> ReadLine() {
    pollfd waits[] = {{STDIN_FILENO, POLLIN, 0}, {StopSignalDescriptor(), POLLIN, 0}};
    QByteArray line;
    while (StopSignal() == 0) {
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (waits[1].revents != 0)
            return std::nullopt;
        char bytes[256];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return std::nullopt;
        line.append(bytes, count);
        if (const qsizetype end = line.indexOf('\n'); end >= 0)
            return line.left(end);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> TerminalPassword::AskPassword(const QString& text) {
    if (const char* given = std::getenv(m_variable.c_str()); given && *given != '\0')
        return QString::fromLocal8Bit(given);
    termios before{};
    if (::isatty(STDIN_FILENO) != 1 || ::tcgetattr(STDIN_FILENO, &before) != 0)
        return std::nullopt;
    std::optional<QByteArray> line;
    {
        const EchoOff echoOff(before);
        // Asked once the echo is off, so that nothing typed after the question shows.
        std::fputs((text.toStdString() + " ").c_str(), stderr);
        std::fflush(stderr);
        line = ReadLine();
    }
    std::fputs("\n", stderr);
    if (!line || line->isEmpty())
        return std::nullopt;
    return QString::fromLocal8Bit(*line);
}

std::string PasswordVariable(const std::string& sourceName) {
    std::string variable = "LORVENT_";
    for (const char c : sourceName)
        variable += std::isalnum(static_cast<unsigned char>(c))
                        ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                        : '_';
    return variable + "_PASSWORD";
}

} // namespace lorvent::cli
