#include "TerminalPassword.h"

#include <QByteArray>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

namespace lorvent::cli {
namespace {

// Reads one line from standard input with the terminal's echo off, and puts the echo back
// however the read ends.
std::optional<QString> ReadWithoutEcho() {
    termios before{};
    const bool terminal = ::tcgetattr(STDIN_FILENO, &before) == 0;
    if (terminal) {
        termios silent = before;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    QByteArray line;
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) == 1 && byte != '\n')
        line += byte;
    if (terminal)
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
    std::fputs("\n", stderr);
    if (line.isEmpty())
        return std::nullopt;
    return QString::fromLocal8Bit(line);
}

} // namespace

std::optional<QString> TerminalPassword::AskPassword(const QString& text) {
    if (const char* given = std::getenv(m_variable.c_str()); given && *given != '\0')
        return QString::fromLocal8Bit(given);
    if (::isatty(STDIN_FILENO) != 1)
        return std::nullopt;
    std::fputs((text.toStdString() + " ").c_str(), stderr);
    std::fflush(stderr);
    return ReadWithoutEcho();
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
